// The practice screens that hold choices: collecting letter-sounds in the six slots, the single
// form, and the minigame icons with the ids they report.
#include "ScreenFixture.h"

#include "kqcore/Phonics.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqui/GridScroller.h"
#include "kqui/RectButton.h"
#include "kqui/RoundButton.h"
#include "qorkit/text/IFont.h"
#include "qorkit/text/QORText.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqui/CustomiseMonster.h"
#include "vuz/ScreenCreateMonster.h"
#include "kqui/PagedScroller.h"
#include "vuz/ScreenPracticeGPCSelect.h"
#include "vuz/ScreenPracticeGPCSetSelect.h"
#include "vuz/VuzUtils.h"
#include "vuz/ScreenPracticeMinigameSelect.h"

#include <gtest/gtest.h>

using namespace qorkit;
using kqcore::phonics::BubbleView;
using kqcore::phonics::GPCData;
using vuz::ScreenPracticeGPCSelect;

namespace {

// Drives the three practice choosers and the monster screen by calling their callbacks and
// listeners directly, without stage input. For the sound chooser, build() creates a panel from a
// list of sounds and keeps pointers to its scroller, slot row and play button; pick() and
// releaseSlot() then act on it, and slotTokens() and chosen show the outcome. An index given to
// pick(), bubble() or tok() refers to gpcs, so build() has to run first. The other tests make
// their own panels and use just the world and style.
class PracticeScreens : public screentest::ScreenFixture {
protected:
    // Of the given tokens, else of every GPC.
    void build(bool single, const std::vector<std::string>& tokens = {}) {
        // The result follows the order of Phonics::gpcs(), not that of the tokens passed in, so a
        // test that names tokens must look up their indexes afterwards.
        gpcs.clear();
        for (const Ref<GPCData>& g : kqcore::Phonics::gpcs())
            if (tokens.empty() || std::find(tokens.begin(), tokens.end(), g->token) != tokens.end()) gpcs.push_back(g);
        // Guards the indexes used later: the slot test goes up to 6 with the full list, and with
        // named tokens a missing one fails here.
        ASSERT_GE(gpcs.size(), tokens.empty() ? 8u : tokens.size());
        panel = ScreenPracticeGPCSelect::_new(style, gpcs, single, [this](const ScreenPracticeGPCSelect::GPCs& g) {
            chosen.push_back(g);
        });
        world->add(panel.get());
        scroller = panel->getChildByType<kqui::GridScroller>(true);
        ASSERT_TRUE(scroller);
        // The slot row is recognised by what it holds: a direct child of the panel with a bubble
        // in it that is not the scroller, which holds bubbles too. In the single form nothing
        // matches and slotRow stays null.
        for (const auto& c : *panel->children)
            if (c->getChildByType<BubbleView>() && !dynamic_cast<kqui::GridScroller*>(c.get())) slotRow = c.get();
        play = panel->getChildByType<kqui::RectButton>(true);
    }
    // Calls the scroller's activation callback with the index and its bubble, or with null when
    // the scroller holds no bubbles at all.
    void pick(size_t i) { scroller->onActivateObject(int(i), scroller->getChildByType<BubbleView>(true) ? bubble(i) : nullptr); }
    // Matches on the identity of the data object rather than on child position, so the layout
    // inside the scroller doesn't matter. Gives null when no bubble shows that sound.
    BubbleView* bubble(size_t i) {
        std::vector<BubbleView*> all;
        collect(*scroller, all);
        for (BubbleView* b : all)
            if (b->data == gpcs[i]) return b;
        return nullptr;
    }
    // Walks depth first and also looks inside the bubbles it finds.
    static void collect(QORObject& o, std::vector<BubbleView*>& out) {
        for (const auto& c : *o.children) {
            if (auto* b = dynamic_cast<BubbleView*>(c.get())) out.push_back(b);
            collect(*c, out);
        }
    }
    // Needs the slot row, so it works for the six-slot form and not after build(true).
    BubbleView* slot(int i) { return dynamic_cast<BubbleView*>(slotRow->getChildByIndex(i)); }
    // Emits the release on the slot's own listener with the slot as target, so no stage position
    // or earlier press is involved.
    void releaseSlot(int i) {
        auto e = make<ui::QORUIEvent>();
        e->target = slot(i);
        slot(i)->getComponent<ui::QORUIEventListener>()->onInputUp.emit(e.get());
    }
    // Returns one entry per slot, with "" for an empty one, so a comparison also checks where the
    // gaps are.
    std::vector<std::string> slotTokens() {
        std::vector<std::string> out;
        for (int i = 0; i < ScreenPracticeGPCSelect::MAX_SELECTED_GPCS; ++i) {
            auto g = cast<GPCData>(slot(i)->data);
            out.push_back(g ? g->token : "");
        }
        return out;
    }
    std::string tok(size_t i) const { return gpcs[i]->token; }

    ScreenPracticeGPCSelect::GPCs gpcs;
    Ref<kqui::Panel> panel;
    // This and the two pointers below point into the panel's tree and are good only as long as
    // panel keeps it alive.
    kqui::GridScroller* scroller = nullptr;
    QORObject* slotRow = nullptr;
    kqui::RectButton* play = nullptr;
    // One entry per report, so its size tells how often the panel called back.
    std::vector<ScreenPracticeGPCSelect::GPCs> chosen;
};

TEST_F(PracticeScreens, SixSlotsFillAndEmptyInOrder) {
    build(false);
    ASSERT_TRUE(slotRow);
    ASSERT_TRUE(play);
    EXPECT_FALSE(play->get_enabled());
    for (size_t i = 0; i < 6; ++i) pick(i);
    EXPECT_EQ(slotTokens(), (std::vector<std::string>{tok(0), tok(1), tok(2), tok(3), tok(4), tok(5)}));
    EXPECT_TRUE(play->get_enabled());
    // A seventh press changes nothing, even on a chosen bubble.
    pick(6);
    // Sound 2 is already chosen, yet with all six slots full the press does not remove it. Further
    // down, pick(3) does remove its sound, because by then a slot is free.
    pick(2);
    EXPECT_EQ(slotTokens()[2], tok(2));
    // Full alpha is the look of a bubble that is not chosen, so the refused seventh press must
    // leave it at 1.
    EXPECT_EQ(bubble(6)->get_alpha(), 1);
    // Releasing a filled slot frees a place; the later choices move up.
    releaseSlot(1);
    EXPECT_EQ(slotTokens(), (std::vector<std::string>{tok(0), tok(2), tok(3), tok(4), tok(5), ""}));
    EXPECT_EQ(bubble(1)->get_alpha(), 1);
    // Pressing a chosen bubble removes it too.
    pick(3);
    EXPECT_EQ(slotTokens(), (std::vector<std::string>{tok(0), tok(2), tok(4), tok(5), "", ""}));
    // Four sounds remain at this point (0, 2, 4 and 5), and they arrive together in one report.
    play->activate();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].size(), 4u);
    // Pressing the four remaining sounds again takes them all out, which must disable the button
    // once more.
    for (size_t i : {0, 2, 4, 5}) pick(i);
    EXPECT_FALSE(play->get_enabled());
    EXPECT_DOUBLE_EQ(play->get_alpha(), 0.5);
    // Activating the disabled button must report nothing, so chosen keeps its single entry from
    // before.
    play->activate();
    EXPECT_EQ(chosen.size(), 1u);
}

// The example word under a bubble, if it has one.
std::string exampleWord(QORObject& bubble) {
    auto* caption = dynamic_cast<text::QORText*>(bubble.getChildByName("example_word"));
    // A missing caption and a caption without text both give "", so callers can't tell the two
    // apart.
    return caption ? caption->get_text().value_or("") : "";
}

TEST_F(PracticeScreens, SoundsWrittenAlikeShowTheirExampleWords) {
    build(false, {"sh", "th", "th2", "oo", "oo2"});
    const auto at = [&](const std::string& token) {
        for (size_t i = 0; i < gpcs.size(); ++i)
            if (gpcs[i]->token == token) return i;
        // Records the failure but lets the test go on with index 0. The cast on the return gives
        // both returns the same type, which the lambda's deduced return type requires.
        ADD_FAILURE() << token;
        return size_t(0);
    };
    const auto shown = [&](const std::string& token) {
        BubbleView* b = bubble(at(token));
        // The marker text keeps a missing bubble from passing as one without a word, which matters
        // for "sh", where "" is expected.
        return b ? exampleWord(*b) : "(no bubble)";
    };
    EXPECT_EQ(shown("th"), "thin");
    EXPECT_EQ(shown("th2"), "this");
    EXPECT_EQ(shown("oo"), "moon");
    EXPECT_EQ(shown("oo2"), "book");
    EXPECT_EQ(shown("sh"), "");  // written one way only
    // A chosen sound keeps its word in its slot; a slot emptied or refilled shows the right one.
    pick(at("th2"));
    pick(at("sh"));
    EXPECT_EQ(exampleWord(*slot(0)), "this");
    // The slots held th2 and sh. Emptying the first moves sh into it, and sh has no word, so
    // "this" must vanish from slot 0 and slot 1 must be blank.
    releaseSlot(0);
    EXPECT_EQ(exampleWord(*slot(0)), "");
    EXPECT_EQ(exampleWord(*slot(1)), "");
}

TEST_F(PracticeScreens, TheSingleFormReportsTheFirstPress) {
    build(true);
    // The single form has neither a play button nor slots: one press reports at once, as a list of
    // one sound.
    EXPECT_EQ(play, nullptr);
    EXPECT_EQ(slotRow, nullptr);
    pick(4);
    ASSERT_EQ(chosen.size(), 1u);
    ASSERT_EQ(chosen[0].size(), 1u);
    EXPECT_EQ(chosen[0][0], gpcs[4]);
}

TEST_F(PracticeScreens, MinigameIconsStandInRowsOfSixAndReportTheirGame) {
    vuz::ScreenPracticeMinigameSelect::Games gpcGames, wordGames;
    for (const char* n : {"sheep", "duck", "run", "happyrun", "build", "submarine", "dashlava", "dash", "race",
                          "toyship"})
        gpcGames.push_back(make<kqcore::minigame::GameData>(n, "x", std::nullopt,
                                                         std::string("kqgames/assets/") + n + "/icon.png"));
    for (const char* n : {"climb", "space", "balloon", "superjump", "villagerchase", "harpoon"})
        wordGames.push_back(make<kqcore::minigame::GameData>(n, "x", std::nullopt,
                                                          std::string("kqgames/assets/") + n + "/icon.png"));
    std::vector<std::string> got;
    auto panel = vuz::ScreenPracticeMinigameSelect::_new(style, gpcGames, wordGames,
                                                         [&](const Ref<kqcore::minigame::GameData>& g) { got.push_back(*g->id); });
    world->add(panel.get());
    shoot("minigame_select", *panel);
    std::vector<kqui::RoundButton*> buttons;
    // A std::function, because the lambda has to call itself. It does not look inside a button
    // once it has found one.
    std::function<void(QORObject&)> walk = [&](QORObject& o) {
        for (const auto& c : *o.children) {
            if (auto* b = dynamic_cast<kqui::RoundButton*>(c.get())) buttons.push_back(b);
            else walk(*c);
        }
    };
    walk(*panel);
    ASSERT_EQ(buttons.size(), 16u);
    // The index runs on across both lists: ten letter-sound games take 0 to 9, so the first word
    // game is 10.
    EXPECT_EQ(buttons[10]->index, 10);
    // Button 6 is the seventh game and so opens the second row.
    EXPECT_DOUBLE_EQ(buttons[6]->get_position().y, 140);
    EXPECT_DOUBLE_EQ(buttons[6]->get_position().x, 70);
    // The first word game is back at y 0, so the second list does not carry on the rows of the
    // first.
    EXPECT_DOUBLE_EQ(buttons[10]->get_position().y, 0);
    buttons[10]->activate();
    buttons[7]->activate();
    // Button 10 is climb, the first word game, and button 7 is dash, the eighth letter-sound game.
    // The reported ids carry a "game_" prefix that the names passed in lack.
    EXPECT_EQ(got, (std::vector<std::string>{"game_climb", "game_dash"}));
}

TEST_F(PracticeScreens, ConfirmingTheMonsterReportsThePanelOnce) {
    auto monster = make<kqcore::monster::MonsterData>();
    auto parts = kqcore::Content::data().getAll<kqcore::monster::MonsterPartData>().value_or(
        std::vector<Ref<kqcore::monster::MonsterPartData>>{});
    std::vector<std::pair<QORObject*, int>> events;
    auto panel = vuz::ScreenCreateMonster::_new(style, [&](ui::QORUIEvent* e) { events.push_back({e->target, e->index}); },
                                                monster, parts);
    shoot("create_monster", *panel);
    auto* view = dynamic_cast<kqui::CustomiseMonster*>(
        vuz::VuzUtils::getObjectByNameBottomUp(panel.get(), vuz::ScreenCreateMonster::CUSTOMISE_MONSTER_UI_NAME));
    ASSERT_TRUE(view);
    // Confirming twice must give two events, one for each call, both with the panel itself as
    // target and index 1.
    view->onConfirm(view->monsterData);
    view->onConfirm(view->monsterData);
    EXPECT_EQ(events, (std::vector<std::pair<QORObject*, int>>{{panel.get(), 1}, {panel.get(), 1}}));
}

TEST_F(PracticeScreens, LetterSoundSetsNeedEveryTokenAndLieInTwoColumns) {
    using Sets = vuz::ScreenPracticeGPCSetSelect;
    auto all = kqcore::Phonics::gpcs();
    auto pages = Sets::resolveAvailableGPCGroups(all, Sets::POTENTIAL_GPC_GROUPS());
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), 8u);
    EXPECT_EQ(pages[1].size(), 7u);
    EXPECT_EQ(pages[1][1].size(), 3u);

    Sets::GPCs withoutTh2;
    for (const auto& g : all)
        if (g->token != "th2") withoutTh2.push_back(g);
    auto fewer = Sets::resolveAvailableGPCGroups(withoutTh2, Sets::POTENTIAL_GPC_GROUPS());
    ASSERT_EQ(fewer.size(), 2u);
    // The second page had seven groups with the full list. Without th2 it has six: a group that
    // lacks one token is dropped whole, not shortened.
    EXPECT_EQ(fewer[1].size(), 6u);
    EXPECT_EQ(fewer[1][1][0]->token, "ai");
    // A page whose every group lost a token is left out.
    EXPECT_EQ(Sets::resolveAvailableGPCGroups(withoutTh2, {{{"th2"}}, {{"s", "a"}}}).size(), 1u);

    std::vector<Sets::GPCs> got;
    auto panel = Sets::_new(style, pages, [&](const Sets::GPCs& g) { got.push_back(g); });
    shoot("gpc_set_select", *panel);
    auto* scroller = panel->getChildByType<kqui::PagedScroller>(true);
    ASSERT_TRUE(scroller);
    // Turns to the second page, whose seven groups make child 6 its last button. The press below
    // must report that group, which begins with "air".
    scroller->setPageIndex(1);
    QORObject* page = scroller->_pages[1].get();
    auto* last = dynamic_cast<kqui::RectButton*>(page->getChildByIndex(6));
    ASSERT_TRUE(last);
    geom::QORRect b;
    last->getBounds(b, false);
    EXPECT_NEAR(b.x + b.width / 2, 472.5, 1e-6);
    EXPECT_NEAR(b.y, 390, 1e-6);
    last->activate();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0][0]->token, "air");
}

}  // namespace
