#include "kqcore/Phonics.h"
#include "kqcore/Utilities.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "qorkit/runtime/Dynamic.h"

#include <gtest/gtest.h>

using kqcore::Phonics;
using kqcore::Utilities;
using kqcore::phonics::WordData;
using qorkit::Dynamic;
using qorkit::make;

namespace {
qorkit::Ref<WordData> made(const char* w) { return make<WordData>(Dynamic::object({{"word", w}})); }
std::string texts(const Utilities::WordList& list) {
    std::string out;
    for (const auto& w : list) out += (out.empty() ? "" : " ") + (w ? w->word : std::string("null"));
    return out;
}
}  // namespace

TEST(UtilitiesTest, ProblemWordsAreReplacedInPlace) {
    Phonics::reset();
    const Utilities::WordList list{made("orange"), made("cat"), made("orange"), nullptr};
    // Without the safe word loaded the problem words become null; the others pass unchanged.
    EXPECT_EQ(texts(Utilities::filterProblemWords(list)), "null cat null null");
    Phonics::init(std::nullopt, Utilities::WordList{made("for")});
    EXPECT_EQ(texts(Utilities::filterProblemWords(list)), "for cat for null");
    EXPECT_EQ(Utilities::filterProblemWords(list)[1], list[1]);
    EXPECT_TRUE(Utilities::filterProblemWords({}).empty());
    Phonics::reset();
}
