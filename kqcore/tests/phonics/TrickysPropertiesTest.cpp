#include "PhonicsFixture.h"

#include "kqcore/phonics/SentenceData.h"
#include "kqcore/trickys/TrickyData.h"
#include "kqcore/world/missions/TrickysProperties.h"

#include "kqtest/ErrorText.h"

#include <gtest/gtest.h>

using kqcore::world::missions::TrickysProperties;
using qorkit::Dynamic;

namespace phonics_test {
namespace {

TEST_F(PhonicsTest, TrickysPropertiesReadTheirSentencesAndLinkTheirTricky) {
    loadFixture();
    platform.put("t.json", R"({"trickys": {"word": "at", "upper": "u", "lower": "l", "wings": "w"}})");
    kqcore::Content::loadJSON({"t.json"});
    struct Case {
        const char* json;
        int sentences;  // -1: none
    } cases[] = {
        {R"({"tricky": "at", "text": "Look at the cat, at last."})", 1},
        {R"({"tricky": "at", "text": ["Sit at the mat.", "Tap at it."]})", 2},
        {R"({"tricky": "at", "text": []})", -1},
        {R"({"tricky": "at"})", -1},
    };
    for (const auto& c : cases) {
        auto props = qorkit::make<TrickysProperties>(Dynamic::parseJson(c.json));
        props->link(kqcore::Content::data());
        EXPECT_EQ(props->tricky, kqcore::Content::get<kqcore::trickys::TrickyData>("tricky_at")) << c.json;
        EXPECT_FALSE(props->_trickyId);
        EXPECT_EQ(props->sentences ? static_cast<int>(props->sentences->size()) : -1, c.sentences) << c.json;
    }
    auto unknown = qorkit::make<TrickysProperties>(Dynamic::parseJson(R"({"tricky": "zzz"})"));
    unknown->link(kqcore::Content::data());
    EXPECT_FALSE(unknown->tricky);
    EXPECT_EQ(kqtest::errorOf([] { qorkit::make<TrickysProperties>(Dynamic::parseJson(R"({"text": "x"})")); }),
              "Error: 'tricky' either doesn't exist or is not a string.");
}

}  // namespace
}  // namespace phonics_test
