// The game-kit practice screen: the monster choices, their rows and the choice reported.
#include "kqapp/Practice.h"

#include "kqapp/PlayerButton.h"
#include "ContentWorld.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/session/PlayerData.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/ui/QORUIEvent.h"

#include <gtest/gtest.h>

using namespace qorkit;
using kqapp::Practice;

namespace {

class PracticeTest : public practicetest::ContentWorld {
protected:
    static std::vector<Practice::Player> players(int n) {
        std::vector<Practice::Player> out;
        for (int i = 0; i < n; ++i) {
            auto p = make<kqcore::session::PlayerData>();
            p->name = "P" + std::to_string(i);
            out.push_back(p);
        }
        return out;
    }
    // Plays both presses of a choice: first a player button, then an option. Both handlers read
    // the index of the event's target, so one target serves twice with its index changed in
    // between. The local reference keeps that target alive during the calls.
    static void pick(Practice& p, int index, int option) {
        auto e = make<ui::QORUIEvent>();
        auto target = make<QORObject>();
        target->index = index;
        e->target = target.get();
        p.playerButtonActivated(e.get());
        target->index = option;
        p.optionSelected(e.get());
    }
};

TEST_F(PracticeTest, NoPlayersOfferOnlyNoMonsterWhichIsChosen) {
    auto p = make<Practice>(std::vector<Practice::Player>{}, false, 800, 600);
    ASSERT_EQ(p->_playerButtons.size(), 1u);
    EXPECT_TRUE(p->_playerButtons[0]->selected);
    std::vector<std::pair<bool, int>> got;
    p->onSelect = [&](const Practice::Player& player, int option) { got.push_back({bool(player), option}); };
    auto e = make<ui::QORUIEvent>();
    auto target = make<QORObject>();
    target->index = Practice::OPTION_SINGLE_GAME;
    e->target = target.get();
    // No player button was pressed before this. The choice of no monster is selected from the
    // start, so the callback gets a null player together with option 0.
    p->optionSelected(e.get());
    EXPECT_EQ(got, (std::vector<std::pair<bool, int>>{{false, 0}}));
}

TEST_F(PracticeTest, SevenChoicesFillARowOfFiveAndACentredRowOfTwo) {
    // Six players and the choice of no monster, which comes first, make seven buttons.
    auto list = players(6);
    auto p = make<Practice>(list, true, 800, 600);
    ASSERT_EQ(p->_playerButtons.size(), 7u);
    // Columns are 120 wide and rows are centred in 700, not in the full 800: five buttons start at
    // (700 - 600) / 2 = 50, two at (700 - 240) / 2 = 230.
    EXPECT_DOUBLE_EQ(p->_playerButtons[0]->get_position().x, (700 - 5 * 120) / 2.0);
    EXPECT_DOUBLE_EQ(p->_playerButtons[5]->get_position().x, (700 - 2 * 120) / 2.0);
    EXPECT_DOUBLE_EQ(p->_playerButtons[5]->get_position().y, 150);
    Practice::Player chosen;
    int option = -1;
    p->onSelect = [&](const Practice::Player& player, int o) {
        chosen = player;
        option = o;
    };
    pick(*p, 3, Practice::OPTION_ADVENTURE);
    // Button 3 stands for list[2], because button 0 is the choice of no monster and shifts the
    // players by one.
    EXPECT_EQ(chosen, list[2]);
    EXPECT_EQ(option, 1);
    EXPECT_TRUE(p->_playerButtons[3]->selected);
    EXPECT_FALSE(p->_playerButtons[0]->selected);
}

}  // namespace
