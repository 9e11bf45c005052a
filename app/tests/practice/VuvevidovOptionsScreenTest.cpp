// The activity game's options screen: which prepared sets the available letter-sounds complete, the
// six-slot letter choice and its Play! button, the settings a confirmation hands over, and the way
// back from each sub-panel.
#include "kqapp/VuvevidovOptionsScreen.h"

#include "ContentWorld.h"
#include "kqcore/Phonics.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/ui/Panel.h"
#include "kqcore/ui/RectButton.h"
#include "kqui/PagedScroller.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/text/IFont.h"
#include "qorkit/text/QORText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace qorkit;
using kqapp::VuvevidovOptionsScreen;
using kqcore::phonics::BubbleView;
using kqcore::phonics::GPCData;
using Screen = VuvevidovOptionsScreen;

namespace {

// Most tests here call the screen's static functions with bubbles and buttons made by hand. The
// others build a whole screen, add it to the world and press the buttons of its main panel.
class VuvevidovOptionsScreenTest : public practicetest::ContentWorld {
protected:

    // The begin and end come from two separate calls, so gpcs() has to hand out the same container
    // each time.
    static Screen::GPCs all() { return Screen::GPCs(kqcore::Phonics::gpcs().begin(), kqcore::Phonics::gpcs().end()); }
    static Screen::GPCs without(const std::vector<std::string>& tokens) {
        Screen::GPCs out;
        for (const auto& g : all())
            if (std::find(tokens.begin(), tokens.end(), g->token) == tokens.end()) out.push_back(g);
        return out;
    }
    // The result follows the order of all(), not the order of the tokens given, and a token that
    // matches nothing is left out without notice. Expected strings such as "s a t p i n" therefore
    // depend on the order of the loaded content.
    static Screen::GPCs only(const std::vector<std::string>& tokens) {
        Screen::GPCs out;
        for (const auto& g : all())
            if (std::find(tokens.begin(), tokens.end(), g->token) != tokens.end()) out.push_back(g);
        return out;
    }
    static std::string tokensOf(const Screen::GPCs& gpcs) {
        std::string out;
        for (const auto& g : gpcs) out += (out.empty() ? "" : " ") + g->token;
        return out;
    }
    // Bubbles show their state by the scale of the background: 0.5 for a used letter or an empty
    // slot, 1 for a free letter or a filled slot.
    static double backgroundScale(const BubbleView& b) { return b.backgroundVisual->get_scaleFactor(); }

    // The screen's main-panel buttons in their order.
    static std::vector<kqcore::ui::RectButton*> mainButtons(const Screen& s) {
        // Children of other types are skipped, so an index here counts buttons only. The pointers
        // are borrowed from the panel and are good only while the screen lives.
        std::vector<kqcore::ui::RectButton*> out;
        for (const Ref<QORObject>& child : *s._mainPanel->children)
            if (auto* b = dynamic_cast<kqcore::ui::RectButton*>(child.get())) out.push_back(b);
        return out;
    }
    // Quick play is empty by default, which leaves its button out and moves the other two up by
    // one place.
    Ref<Screen> screen(const Screen::GPCs& quickPlay = {}) {
        auto s = make<Screen>(1024.0, 768.0, quickPlay, all());
        world->addObject(s.get());
        return s;
    }
};

TEST_F(VuvevidovOptionsScreenTest, OnlyCompleteSetsAndGroupsRemain) {
    struct Case {
        const char* what;
        Screen::GPCs available;
        std::vector<std::size_t> setsPerGroup;
        std::string firstSet, lastSet;
    };
    // With everything available there are 8 and 7 sets. Taking away ck costs the first group one
    // set; taking away th2 and oo2 costs the second group two, 7 - 2 = 5. A group left without a
    // complete set is dropped altogether, which is why the fourth case has one size and the last
    // has none.
    const std::vector<Case> cases = {
        {"everything", all(), {8, 7}, "s a t p", "air ure er"},
        {"no ck", without({"ck"}), {7, 7}, "s a t p", "air ure er"},
        {"no second pronunciations", without({"th2", "oo2"}), {8, 5}, "s a t p", "air ure er"},
        {"the first group only", only({"s", "a", "t", "p", "l", "ll", "ss"}), {2}, "s a t p", "l ll ss"},
        {"nothing complete", only({"s", "a", "t", "ch"}), {}, "", ""},
    };
    for (const Case& c : cases) {
        Screen::Groups groups = Screen::resolveAvailableGPCGroups(c.available, Screen::POTENTIAL_GPC_GROUPS());
        std::vector<std::size_t> sizes;
        for (const auto& g : groups) sizes.push_back(g.size());
        EXPECT_EQ(sizes, c.setsPerGroup) << c.what;
        if (groups.empty()) continue;
        EXPECT_EQ(tokensOf(groups.front().front()), c.firstSet) << c.what;
        EXPECT_EQ(tokensOf(groups.back().back()), c.lastSet) << c.what;
    }
    // The records are the available ones, in the set's token order.
    Screen::GPCs shuffled = only({"p", "t", "a", "s"});
    // Reversed so that the available records are in another order than the set's tokens; a result
    // that followed the input would read backwards.
    std::reverse(shuffled.begin(), shuffled.end());
    Screen::Groups groups = Screen::resolveAvailableGPCGroups(shuffled, Screen::POTENTIAL_GPC_GROUPS());
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(tokensOf(groups[0][0]), "s a t p");
    // Compares the records themselves and not just their tokens: the set must hold the record that
    // was passed in.
    EXPECT_EQ(groups[0][0][0], only({"s"})[0]);
}

TEST_F(VuvevidovOptionsScreenTest, LettersAreChosenIntoSixSlotsAndTakenOutAgain) {
    Screen::GPCs letters = only({"s", "a", "t", "p", "i", "n", "m"});
    Screen::Bubbles available, slots;
    for (const auto& g : letters) available.push_back(make<BubbleView>(g, Screen::BUBBLE_TYPE, 40.0));
    for (int i = 0; i < Screen::MAX_LETTERS; ++i) {
        slots.push_back(make<BubbleView>(Ref<GPCData>(), Screen::BUBBLE_TYPE, 40.0));
        // The handlers change a bubble's size only when a press has an effect, so the slots have
        // to start out looking empty for the size check after the first step.
        slots.back()->backgroundVisual->setScale(0.5, 0.5);
    }
    auto play = make<kqcore::ui::RectButton>(300.0, 60.0, 0, 0u, 0u, 0u, std::string("Play!"));
    play->set_enabled(false);

    // Positions in `letters` (s a t p i n m), a press of an available bubble or of a slot.
    struct Step {
        bool slot;
        int at;
        const char* chosen;
        bool playEnabled;
    };
    // The chosen column reads the slots in order and skips empty ones. Slots do not close up: once
    // slot 0 is emptied, "s t p i n" sits in slots 1 to 5, so the next letter, m, lands in slot 0
    // and reads first. For the same reason the closing steps press slots 0 to 5 in turn, each
    // taking out one letter. Pressing slot 5 again finds it empty and changes nothing.
    const std::vector<Step> steps = {
        {false, 1, "a", true},
        {false, 1, "a", true},  // already chosen
        {true, 3, "a", true},   // an empty slot
        {false, 0, "a s", true},
        {false, 2, "a s t", true},
        {false, 3, "a s t p", true},
        {false, 4, "a s t p i", true},
        {false, 5, "a s t p i n", true},
        {false, 6, "a s t p i n", true},  // a seventh letter
        {true, 0, "s t p i n", true},
        {false, 6, "m s t p i n", true},  // the freed first slot takes it
        {true, 0, "s t p i n", true},
        {true, 1, "t p i n", true},
        {true, 2, "p i n", true},
        {true, 3, "i n", true},
        {true, 4, "n", true},
        {true, 5, "", false},
        {true, 5, "", false},
    };
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Step& st = steps[k];
        // The handlers are static and work only on what they are given, so the state carried from
        // step to step is in the bubbles and the button. The two take their lists in opposite
        // order: the pressed bubble's own list comes first.
        if (st.slot) Screen::onSelectedBubblePressed(*slots[st.at], slots, available, *play);
        else Screen::onAvailableBubblePressed(*available[st.at], available, slots, *play);
        const Screen::GPCs chosen = Screen::selectedLettersFromBubbles(slots);
        EXPECT_EQ(tokensOf(chosen), st.chosen) << "step " << k;
        EXPECT_EQ(play->get_enabled(), st.playEnabled) << "step " << k;
        // A chosen letter's bubble is shown used (half size); a filled slot at full size.
        for (std::size_t i = 0; i < letters.size(); ++i) {
            // Looks for the record in the slots, so the size shown is checked against the actual
            // choice for every letter, not just the one pressed.
            bool used = std::find(chosen.begin(), chosen.end(), letters[i]) != chosen.end();
            EXPECT_EQ(backgroundScale(*available[i]), used ? 0.5 : 1.0) << "step " << k << " letter " << i;
        }
        for (const auto& slot : slots)
            EXPECT_EQ(backgroundScale(*slot), slot->data ? 1.0 : 0.5) << "step " << k;
    }
}

TEST_F(VuvevidovOptionsScreenTest, PlayIsEnabledWithALetterAndPulsesOnlyWhenItTurnsOn) {
    auto play = make<kqcore::ui::RectButton>(300.0, 60.0, 0, 0u, 0u, 0u, std::string("Play!"));
    world->addObject(play.get());
    play->set_enabled(false);
    auto none = make<BubbleView>(Ref<GPCData>(), Screen::BUBBLE_TYPE, 40.0);
    auto one = make<BubbleView>(only({"s"})[0], Screen::BUBBLE_TYPE, 40.0);
    struct Case {
        Screen::Bubbles selected;
        bool enabled;
        double scale;  // right after: a pulse starts at 1.1
    };
    // The order matters, as the button keeps its state from one case to the next. The third case
    // turns it on and pulses; the fourth finds it on already and stays at 1. An empty list and a
    // list of empty slots both count as no letter.
    const std::vector<Case> cases = {
        {{}, false, 1.0}, {{none}, false, 1.0}, {{none, one}, true, 1.1}, {{one}, true, 1.0}, {{none}, false, 1.0},
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        // Clears what the previous pulse left behind. No frame runs before the scale is read, so
        // 1.1 is the pulse's starting value.
        play->setScale(1, 1);
        Screen::setPlayButtonEnabled(*play, cases[k].selected);
        EXPECT_EQ(play->get_enabled(), cases[k].enabled) << k;
        EXPECT_NEAR(play->get_scale().x, cases[k].scale, 1e-9) << k;
    }
}

TEST_F(VuvevidovOptionsScreenTest, ASetConfirmsItsLetterSoundsWithoutATimeLimit) {
    auto s = screen();
    std::vector<kqcore::vuvevidov::VuvevidovSettings> confirmed;
    s->onConfirm = [&](const kqcore::vuvevidov::VuvevidovSettings& settings) { confirmed.push_back(settings); };
    Screen::Groups groups = Screen::resolveAvailableGPCGroups(all(), Screen::POTENTIAL_GPC_GROUPS());
    // A set longer than the activity game takes: only its first six are handed on.
    Screen::Groups seven = {{only({"s", "a", "t", "p", "i", "n", "m"})}};
    struct Case {
        const Screen::Groups* groups;
        int group, set;
        std::optional<std::string> tokens;
    };
    // Group 1 set 6 and group 0 set 7 are the last ones there are, of 7 and 8 sets. One step
    // further, group 2 or set 8, and a negative index on either side must confirm nothing.
    const std::vector<Case> cases = {
        {&groups, 0, 0, "s a t p"}, {&groups, 1, 6, "air ure er"}, {&groups, 0, 7, "x y z zz"},
        {&groups, -1, 0, std::nullopt}, {&groups, 2, 0, std::nullopt}, {&groups, 0, 8, std::nullopt},
        {&groups, 1, -1, std::nullopt}, {&seven, 0, 0, "s a t p i n"},
    };
    for (const Case& c : cases) {
        confirmed.clear();
        s->onSetPressed(*c.groups, c.group, c.set);
        if (!c.tokens) {
            EXPECT_TRUE(confirmed.empty()) << c.group << "," << c.set;
            continue;
        }
        ASSERT_EQ(confirmed.size(), 1u) << c.group << "," << c.set;
        const auto& settings = confirmed[0];
        EXPECT_EQ(tokensOf(settings.gpcs.value_or(Screen::GPCs())), *c.tokens);
        // The sign is tested as well, because isinf also holds for negative infinity.
        EXPECT_TRUE(std::isinf(settings.duration) && settings.duration > 0);
        EXPECT_FALSE(settings.offerPlayMore);
        EXPECT_EQ(settings.rounds, 1000);
        EXPECT_TRUE(settings.showExitButton);
        EXPECT_FALSE(settings.games.has_value());
    }
    // Nothing chosen, or nobody listening: nothing happens.
    confirmed.clear();
    s->play({});
    EXPECT_TRUE(confirmed.empty());
    s->onConfirm = nullptr;
    // There is nothing to compare here: the call only has to return without trying to invoke the
    // empty callback.
    s->play(only({"s"}));
}

TEST_F(VuvevidovOptionsScreenTest, QuickPlayIsOfferedOnlyWithLetterSoundsAndConfirmsThem) {
    EXPECT_EQ(mainButtons(*screen()).size(), 2u);
    auto s = screen(only({"s", "a"}));
    auto buttons = mainButtons(*s);
    ASSERT_EQ(buttons.size(), 3u);
    // Quick play comes first, so with it the letters and sets buttons are at 1 and 2, not at 0 and
    // 1.
    EXPECT_EQ(buttons[0]->get_label(), std::optional<std::string>(Screen::QUICK_PLAY_BUTTON_TITLE));
    std::string got;
    s->onConfirm = [&](const kqcore::vuvevidov::VuvevidovSettings& settings) { got = tokensOf(settings.gpcs.value_or(Screen::GPCs())); };
    buttons[0]->activate();
    EXPECT_EQ(got, "s a");
}

TEST_F(VuvevidovOptionsScreenTest, BackFromEachPanelShowsTheMainPanelAndKeepsThePanelForNextTime) {
    auto s = screen();
    auto buttons = mainButtons(*s);
    ASSERT_EQ(buttons.size(), 2u);
    struct Case {
        kqcore::ui::RectButton* opens;
        // A function and not a pointer, so that the panel is looked up after the button was
        // pressed and not when this table is built.
        std::function<QORObject*()> panel;
    };
    const std::vector<Case> cases = {
        {buttons[0], [&] { return static_cast<QORObject*>(s->_lettersScreen.get()); }},
        {buttons[1], [&] { return static_cast<QORObject*>(s->_setsScreen.get()); }},
    };
    for (const Case& c : cases) {
        // False means the screen had no panel of its own to close; true means it went back to the
        // main panel itself.
        EXPECT_FALSE(s->navigateBack());  // the main panel: left to the screen stack
        c.opens->activate();
        QORObject* panel = c.panel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->parent, s.get());
        EXPECT_EQ(s->_mainPanel->parent, nullptr);
        EXPECT_TRUE(s->navigateBack());
        EXPECT_EQ(panel->parent, nullptr);
        EXPECT_EQ(s->_mainPanel->parent, s.get());
        c.opens->activate();
        // The second opening must show the same object as the first, not a newly built panel.
        EXPECT_EQ(c.panel(), panel);
        EXPECT_TRUE(s->navigateBack());
    }
    EXPECT_FALSE(s->navigateBack());
    // The sets pages: one per group, the first group first.
    ASSERT_EQ(s->_setsScreen->_pages.size(), 2u);
    EXPECT_EQ(s->_setsScreen->pageIndex, 0);
}

TEST_F(VuvevidovOptionsScreenTest, IsMadeByNameWithItsLetterSounds) {
    Dynamic available = Dynamic::array();
    for (const auto& g : only({"s", "a", "t", "p"})) available.push(g);
    Dynamic quick = Dynamic::array({Dynamic(only({"s"})[0]->id.value_or(""))});  // by id
    // The arguments go by position: width, height, quick play, available. Quick play is given here
    // as an id and the available letter-sounds as records, so the constructor has to accept both
    // forms.
    auto s = ClassRegistry::instance().createAs<Screen>("kqapp.VuvevidovOptionsScreen", "qorkit.QORObject",
                                                       std::vector<Dynamic>{Dynamic(800), Dynamic(600), quick, available});
    ASSERT_TRUE(s);
    auto buttons = mainButtons(*s);
    ASSERT_EQ(buttons.size(), 3u);
    std::string got;
    s->onConfirm = [&](const kqcore::vuvevidov::VuvevidovSettings& settings) { got = tokensOf(settings.gpcs.value_or(Screen::GPCs())); };
    buttons[0]->activate();
    EXPECT_EQ(got, "s");
    // Index 2 is the sets button, since quick play takes index 0.
    buttons[2]->activate();
    ASSERT_TRUE(s->_setsScreen);
    EXPECT_EQ(s->_setsScreen->_pages.size(), 1u);  // only s a t p is complete
}

}  // namespace
