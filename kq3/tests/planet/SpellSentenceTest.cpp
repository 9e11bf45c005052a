// The spellbook's sentences, read by a child in their capsules: every planet's two sentences, before
// and after their gaps are filled, stay inside their capsule's two lines at one size.
#include "PlanetFixture.h"
#include "kq3/world/missions/SpellbookEnd.h"
#include "kqcore/phonics/CapsuleView.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/text/QORTextVisual.h"

#include <regex>
#include <utility>

using kq3::world::missions::SpellbookEnd;

namespace {

struct SpellSentences : kq3_test::PlanetFixture {
    // The spellbook end's properties somewhere in a map's objects.
    static qorkit::Dynamic spellOf(const qorkit::Dynamic& node) {
        if (node.isObject()) {
            if (node.get("class").isString() && node.get("class").asString() == SpellbookEnd::kClassName) return node.get("properties");
            for (const std::string& key : node.keys())
                if (qorkit::Dynamic found = spellOf(node.get(key)); !found.isNullOrUndefined()) return found;
        } else if (node.isArray()) {
            for (std::size_t i = 0; i < node.size(); ++i)
                if (qorkit::Dynamic found = spellOf(node.get(i)); !found.isNullOrUndefined()) return found;
        }
        return qorkit::Dynamic::undefined();
    }
    static qorkit::Ref<kqcore::phonics::CapsuleView> capsule() {
        return qorkit::make<kqcore::phonics::CapsuleView>(nullptr, 0, SpellbookEnd::SENTENCE_WIDTH, SpellbookEnd::SENTENCE_HEIGHT);
    }
    static std::size_t lines(kqcore::phonics::CapsuleView& view) { return view.get_textVisual()->lineMetrics.size(); }
};

TEST_F(SpellSentences, EveryPlanetsSentencesFitTheirCapsules) {
    int planets = 0;
    for (const std::string& path : qorkit::assets::QORAssets::glob("kq3/data/planets/*-map.json")) {
        const qorkit::Dynamic spell = spellOf(qorkit::Dynamic::parseJson(qorkit::assets::QORAssets::getText(path).value_or("")));
        if (spell.isNullOrUndefined()) continue;
        ++planets;
        // Each sentence as every player reads it: the princess's version where the spell has one.
        const std::pair<const char*, std::size_t> keys[] = {{"text", 0}, {"text2", 1}, {"text_princess", 0}, {"text2_princess", 1}};
        for (const auto& [key, gap] : keys) {
            if (spell.get(key).isNullOrUndefined()) continue;
            const std::string sentence = spell.get(key).asString();
            const std::string word = spell.get("correct_words").get(gap).asString();
            const std::string filled = std::regex_replace(sentence, std::regex("_+"), word, std::regex_constants::format_first_only);
            auto view = capsule();
            SpellbookEnd::fitSentence(*view, sentence, filled);
            const double size = view->get_textVisual()->textSize;
            EXPECT_LE(lines(*view), SpellbookEnd::SENTENCE_LINES) << path << ": " << sentence;
            view->set_text(filled);  // as the word lands
            EXPECT_LE(lines(*view), SpellbookEnd::SENTENCE_LINES) << path << ": " << filled;
            EXPECT_EQ(view->get_textVisual()->textSize, size) << path << ": the text changed its size as the word landed";
        }
    }
    EXPECT_EQ(planets, 47);
}

TEST_F(SpellSentences, OnlyASentenceTooLongForItsCapsuleIsShrunk) {
    struct Case {
        const char* sentence;
        bool shrunk;
    };
    const Case cases[] = {
        {"Shout the spell out ____!", false},
        {"Melt the frost, so we can all go and ____!", false},
        {"Goblin, the spell will roll you up in a ball, a ____, and send you off!", true},
    };
    for (const Case& c : cases) {
        auto view = capsule();
        SpellbookEnd::fitSentence(*view, std::string(c.sentence), c.sentence);
        const qorkit::text::QORTextVisual& text = *view->get_textVisual();
        EXPECT_EQ(text.textSize < SpellbookEnd::SENTENCE_TEXT_SIZE, c.shrunk) << c.sentence;
        EXPECT_LE(text.lineMetrics.size(), SpellbookEnd::SENTENCE_LINES) << c.sentence;
        EXPECT_EQ(*view->get_text(), c.sentence);
    }
    // One too long for any size the child can read keeps the smallest.
    auto view = capsule();
    std::string endless;
    for (int i = 0; i < 30; ++i) endless += "Goblin, go! ";
    SpellbookEnd::fitSentence(*view, endless, endless);
    EXPECT_EQ(view->get_textVisual()->textSize, SpellbookEnd::SMALLEST_SENTENCE_TEXT);
    // A short sentence whose filled form is long is sized for that form from the start.
    auto gap = capsule();
    SpellbookEnd::fitSentence(*gap, std::string("Go ____!"), "Go " + endless.substr(0, 80) + "!");
    EXPECT_LT(gap->get_textVisual()->textSize, SpellbookEnd::SENTENCE_TEXT_SIZE);
    EXPECT_EQ(*gap->get_text(), "Go ____!");
}

}  // namespace
