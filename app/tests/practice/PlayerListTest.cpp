// The monster player grid: rows for the counts it is given, the new-player button, deleting, and
// what a press reports.
#include "kqapp/PlayerList.h"

#include "kqapp/PlayerButton.h"
#include "ContentWorld.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/session/PlayerData.h"
#include "qorkit/QORWorld.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/sys/flash/Draw.h"

#include <gtest/gtest.h>

#include <set>

using namespace qorkit;
using kqapp::PlayerList;
using Player = PlayerList::Player;

namespace {

class AppPlayerListTest : public practicetest::ContentWorld {
protected:
    void SetUp() override {
        ContentWorld::SetUp();
        grid = make<PlayerList>(1000, 600);
        world->add(grid.get());
    }
    void TearDown() override {
        // Let go before the base tear-down, which takes down the world and resets the content. As
        // a member it would otherwise live on until the fixture itself is destroyed.
        grid.reset();
        ContentWorld::TearDown();
    }
    // Every call makes new player objects, though the names repeat from P0 up. A test that
    // compares or deletes a particular player has to keep the list it passed in.
    static std::vector<Player> players(int n) {
        std::vector<Player> out;
        for (int i = 0; i < n; ++i) {
            auto p = make<kqcore::session::PlayerData>();
            p->name = "P" + std::to_string(i);
            out.push_back(p);
        }
        return out;
    }
    // Counts the distinct y values by exact comparison, so buttons count as one row only when they
    // have the very same y.
    size_t rows() const {
        std::set<double> ys;
        for (auto& b : grid->_playerOptions) ys.insert(b->get_position().y);
        return ys.size();
    }
    Ref<PlayerList> grid;
};

TEST_F(AppPlayerListTest, RowsAndTheNewPlayerButtonFollowTheCount) {
    struct Case {
        int players;
        bool label;
        size_t buttons, rows;
    };
    // Four players fill one row; the new-player button makes five and opens a second row. With
    // eight players the label adds no button: the count stays at 8. The same grid is refilled each
    // time, so setPlayers must also replace what was there.
    for (Case c : {Case{4, false, 4, 1}, Case{4, true, 5, 2}, Case{8, true, 8, 2}}) {
        grid->setPlayers(players(c.players), c.label ? std::optional<std::string>("New") : std::nullopt);
        EXPECT_EQ(grid->_playerOptions.size(), c.buttons) << c.players;
        EXPECT_EQ(rows(), c.rows) << c.players;
    }
}

TEST_F(AppPlayerListTest, DeletingTheLastPlayerLeavesTheNewPlayerButtonCentred) {
    auto list = players(1);
    grid->setPlayers(list, std::string("New"));
    // A different object with the same name, P0: nothing is removed, since players are matched by
    // identity.
    grid->deletePlayer(players(1)[0]);
    EXPECT_EQ(grid->_playerOptions.size(), 2u);
    grid->deletePlayer(list[0]);
    ASSERT_EQ(grid->_playerOptions.size(), 1u);
    EXPECT_EQ(grid->_playerOptions[0], grid->_newPlayerButton);
    // Half of the grid's width of 1000.
    EXPECT_DOUBLE_EQ(grid->_newPlayerButton->get_position().x, 500);
    EXPECT_EQ(grid->playerCount, 0);
}

TEST_F(AppPlayerListTest, PressesReportThePlayerOrANewOne) {
    auto list = players(2);
    grid->setPlayers(list, std::string("New"));
    std::vector<std::string> got;
    grid->onSelect = [&](const Player& p) { got.push_back(*p->name); };
    grid->onCreateNew = [&] { got.push_back("new"); };
    grid->_playerOptions[1]->activate();
    grid->_newPlayerButton->activate();
    EXPECT_EQ(got, (std::vector<std::string>{"P1", "new"}));
}

TEST_F(AppPlayerListTest, NullPlayersTakeTheButtonsOffButKeepThem) {
    grid->setPlayers(players(2), std::nullopt);
    grid->setPlayers(std::nullopt, std::nullopt);
    // Both buttons are still stored but have no parent; the layout call below puts them back under
    // the grid.
    EXPECT_EQ(grid->_playerOptions.size(), 2u);
    EXPECT_EQ(grid->_playerOptions[0]->parent, nullptr);
    grid->layout();
    EXPECT_EQ(grid->_playerOptions[0]->parent, grid.get());
}

TEST_F(AppPlayerListTest, TheFirstIdleAnimationPlaysOnTheFirstUpdate) {
    grid->setPlayers(players(2), std::nullopt);
    grid->update(1.0 / 60);
    // The counter reads 0 and not 1/60 because the animation played on this very update and
    // restarted the count.
    EXPECT_EQ(grid->_secondsSinceMonsterAnimation, 0);
}

}  // namespace
