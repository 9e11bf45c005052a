// The spellbook end shows a spell that names the goblin as he in its princess's version to the
// players who hear the princess's narration, and as written to the others; a record without that
// version shows its sentences to both.
#include "PlanetFixture.h"
#include "kq3/world/Room.h"
#include "kq3/world/missions/SpellbookEnd.h"
#include "kqcore/phonics/CapsuleView.h"

using kq3::world::missions::SpellbookEnd;
using qorkit::Ref;

namespace {

struct SpellbookPrincess : kq3_test::PlanetFixture {
    void SetUp() override {
        PlanetFixture::SetUp();
        land();
    }
    // The sentences the spellbook shows once the monster reaches it.
    std::vector<std::string> shown(const std::string& texts, bool advanced) {
        planet->isAdvancedPlayer = advanced;
        Ref<kq3::world::Room> room = addRoom(R"({"door_style": "octopus",
            "missions": {"class": "kq3.world.missions.SpellbookEnd", "properties": {)" + texts +
                                                 R"(, "words": ["dizzy", "pony"], "correct_words": ["dizzy", "pony"]}}})",
                                             1300, 500);
        Ref<SpellbookEnd> end = qorkit::cast<SpellbookEnd>(room->currentMission);
        EXPECT_TRUE(end);
        if (!end) return {};
        end->activate(&monster());
        std::vector<std::string> out;
        for (const auto& s : end->_sentences) out.push_back(s->get_text().value_or(""));
        return out;
    }
};

TEST_F(SpellbookPrincess, ThePrincessVersionIsShownWhereTheNarrationSpeaksOfThePrincess) {
    const std::string he = R"("text": "Spin the goblin until he is ____!", "text2": "Goblin, go and ride off on a ____!")";
    const std::string she = R"(, "text_princess": "Spin the goblin until she is ____!",
                              "text2_princess": "Goblin, go and ride off on a ____!")";
    struct Case {
        std::string texts;
        bool advanced;
        std::string first;
    };
    const Case cases[] = {
        {he + she, true, "Spin the goblin until she is ____!"},
        {he + she, false, "Spin the goblin until he is ____!"},
        {he, true, "Spin the goblin until he is ____!"},  // no princess's version given
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts + (c.advanced ? " (advanced)" : ""));
        const std::vector<std::string> sentences = shown(c.texts, c.advanced);
        ASSERT_EQ(sentences.size(), 2u);
        EXPECT_EQ(sentences[0], c.first);
        EXPECT_EQ(sentences[1], "Goblin, go and ride off on a ____!");
    }
}

}  // namespace
