// The player grid: rows and columns for the button counts the screen gives it, the add-player
// button coming and going, tilt, label wrapping, rename and delete in place, and what a press reports.
#include "vuz/PlayerList.h"

#include "kqcore/Content.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "qorkit/display/QORClip.h"
#include "kqtest/RunningWorld.h"
#include "kqui/Button.h"
#include "qorkit/QORWorld.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/text/QORTextVisual.h"
#include "qorkit/ui/QORUIEvent.h"

#include <gtest/gtest.h>

#include <set>

using namespace qorkit;
using vuz::PlayerList;

namespace {

class PlayerListTest : public kqtest::RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        kqcore::Content::init();
        grid = make<PlayerList>(Dynamic(), 1500, 955);
        grid->onSelect = [this](ui::QORUIEvent* e) { selected.push_back(e->target ? e->target->index : -1); };
        world->add(grid.get());
    }
    // Undoes SetUp() in reverse: the grid's reference goes before the world it hangs in, and the
    // content last.
    void TearDown() override {
        grid.reset();
        RunningWorld::TearDown();
        kqcore::Content::resetForTests();
    }
    static std::vector<Dynamic> entries(int n, const std::string& name = "Ann") {
        std::vector<Dynamic> out;
        for (int i = 0; i < n; ++i)
            out.push_back(Dynamic::object({{"name", name + std::to_string(i)},
                                           {"guid", "g" + std::to_string(i)},
                                           {"monsters", Dynamic::array({make<kqcore::monster::MonsterData>()})},
                                           {"badge", nullptr}}));
        return out;
    }
    // Counts columns (xs) or rows by distinct coordinates. The comparison is exact, so buttons in
    // one column must get the very same x, not one a rounding error away.
    std::set<double> distinct(bool xs) const {
        std::set<double> out;
        for (auto& b : grid->playerButtons) out.insert(xs ? b->get_position().x : b->get_position().y);
        return out;
    }
    // The button's first child is the holder, which carries the drawings and this text.
    static text::QORTextVisual* label(kqui::Button& b) {
        return b.children->get(0)->getComponent<text::QORTextVisual>();
    }

    Ref<PlayerList> grid;
    std::vector<int> selected;
};

TEST_F(PlayerListTest, RowsColumnsAndTheAddPlayerButtonFollowTheCount) {
    struct Case {
        int players;
        bool label;
        size_t buttons, columns, rows;
        bool addButtonShown;
    };
    // Four players fit in one row; with the add button they make five, split three and two. At
    // eight players the grid is full: the add button gives way, and a ninth player gets no button.
    for (Case c : {Case{1, false, 1, 1, 1, false}, Case{4, false, 4, 4, 1, false}, Case{4, true, 5, 3, 2, true},
                   Case{8, true, 8, 4, 2, false}, Case{9, true, 8, 4, 2, false}}) {
        grid->setPlayers(entries(c.players), c.label ? std::optional<std::string>("Add player") : std::nullopt);
        EXPECT_EQ(grid->playerButtons.size(), c.buttons) << c.players;
        EXPECT_EQ(distinct(true).size(), c.columns) << c.players;
        EXPECT_EQ(distinct(false).size(), c.rows) << c.players;
        EXPECT_EQ(grid->playerButtons.back()->index == PlayerList::ADD_PLAYER_INDEX, c.addButtonShown) << c.players;
    }
    // A short second row starts under the first column.
    grid->setPlayers(entries(4), "Add player");
    EXPECT_DOUBLE_EQ(grid->playerButtons[3]->get_position().x, grid->playerButtons[0]->get_position().x);
    EXPECT_DOUBLE_EQ(grid->playerButtons[4]->get_position().x, grid->playerButtons[1]->get_position().x);
}

TEST_F(PlayerListTest, OnlySeveralPlayersAreTilted) {
    grid->setPlayers(entries(1), std::nullopt);
    // Visual 1 of the holder is what tilts. For several players a bound is checked, not a value,
    // and it holds in both directions.
    EXPECT_EQ(grid->playerButtons[0]->children->get(0)->getVisual(1)->get_rotation(), 0);
    grid->setPlayers(entries(3), std::nullopt);
    for (auto& b : grid->playerButtons) EXPECT_LE(std::abs(b->children->get(0)->getVisual(1)->get_rotation()), 0.1);
}

TEST_F(PlayerListTest, ALongNameWrapsAndTheBandGrowsUpward) {
    auto shortB = PlayerList::createPlayerButton(100, Ref<RefCounted>(), "Al", Ref<RefCounted>(), Dynamic());
    auto longB = PlayerList::createPlayerButton(100, Ref<RefCounted>(), "Bartholomew Montgomery-Smythe",
                                                Ref<RefCounted>(), Dynamic());
    ASSERT_EQ(label(*shortB)->lineMetrics.size(), 1u);
    size_t lines = label(*longB)->lineMetrics.size();
    ASSERT_GT(lines, 1u);
    // The band is the holder's last drawing: its top rises by one text size per extra line.
    auto bandTop = [](kqui::Button& b) {
        auto* holder = b.children->get(0);
        auto* band = holder->getVisual(2);
        return band->bounds.y;
    };
    // At size 100 a line is worth 12.5 and y grows downwards, so a name of three lines has its
    // band top 25 higher than a name of one.
    EXPECT_NEAR(bandTop(*shortB) - bandTop(*longB), 12.5 * double(lines - 1), 1e-6);
}

// Names from a user file: of any length, in a script or with signs the font lacks. The label stays
// inside its card (its band no higher than the card, its text within the band's width) and is never
// blank; a rename keeps to the band the card has.
TEST_F(PlayerListTest, ANameOfAnyLengthOrScriptStaysOnItsCard) {
    std::string longName, spaced;
    // 300 letters with no space give wrapping no word to break at; the next name has 60 such
    // places.
    for (int i = 0; i < 300; ++i) longName += char('a' + i % 26);
    for (int i = 0; i < 60; ++i) spaced += "Anna ";
    const std::string names[] = {longName, spaced, "\u0645\u062D\u0645\u062F", "\U0001F431\U0001F436",
                                 "Mia \U0001F469\u200D\U0001F467 \u0645\u062D\u0645\u062F " + longName};
    for (const std::string& name : names) {
        const std::string head = name.substr(0, 24);
        auto b = PlayerList::createPlayerButton(100, Ref<RefCounted>(), name, Ref<RefCounted>(), Dynamic());
        text::QORTextVisual* text = label(*b);
        ASSERT_TRUE(text) << head;
        EXPECT_FALSE(text->text.value_or("").empty()) << head;
        EXPECT_LE(text->lineMetrics.size(), std::size_t(PlayerList::MAX_LABEL_LINES)) << head;
        QORObject* holder = b->children->get(0);
        const geom::QORRect& band = holder->getVisual(2)->bounds;
        // The card of 100 is centred on its holder, so its top edge lies at -50.
        EXPECT_GE(band.y, -50) << head << ": the band rises above the card";
        for (const auto& line : text->lineMetrics) {
            EXPECT_FALSE(line->string.empty()) << head;
            EXPECT_LE(line->width, text->textWidth) << head << ": " << line->string;
        }
    }
    grid->setPlayers(entries(2), std::nullopt);
    // The card was made for "Ann0" with a band of one line, so the 300 letters must be shortened
    // to fit while the record is not.
    grid->renamePlayer(0, longName);
    EXPECT_EQ(label(*grid->playerButtons[0])->lineMetrics.size(), 1u);
    EXPECT_EQ(grid->players[0].get("name").asString(), longName);  // the record keeps the whole name
}

TEST_F(PlayerListTest, RenameAndDeleteWorkInPlace) {
    grid->setPlayers(entries(8), "Add player");
    grid->renamePlayer(grid->getIndexOfPlayerWithGuid("missing"), "Nobody");
    grid->renamePlayer(grid->getIndexOfPlayerWithGuid("g2"), "Zed");
    EXPECT_EQ(grid->players[2].get("name").asString(), "Zed");
    EXPECT_EQ(label(*grid->playerButtons[2])->text, "Zed");
    EXPECT_EQ(label(*grid->playerButtons[1])->text, "Ann1");

    // Eight players leave no room for the add button; with one gone it returns as the eighth, at
    // position 7.
    grid->deletePlayer(0);
    ASSERT_EQ(grid->playerButtons.size(), 8u);
    EXPECT_EQ(grid->playerCount, 7);
    EXPECT_EQ(grid->playerButtons.back()->index, PlayerList::ADD_PLAYER_INDEX);
    // The remaining players move down one, and their buttons must follow, since a press reports
    // the button's index.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(grid->playerButtons[i]->index, i);
    grid->deletePlayer(-1);
    // One past the last player, 6, but also the add button's place in playerButtons: the limit has
    // to be the player count, not the number of buttons.
    grid->deletePlayer(7);
    EXPECT_EQ(grid->playerCount, 7);
}

TEST_F(PlayerListTest, PressesReportListedButtonsOnly) {
    grid->setPlayers(entries(2), "Add player");
    // A reference of its own keeps the button alive after the grid has let it go.
    Ref<kqui::Button> first = grid->playerButtons[0];
    grid->playerButtons.back()->activate();
    first->activate();
    grid->deletePlayer(0);
    // Its old index 0 now belongs to the next player; reporting it would pick the wrong one, so
    // the list below ends with a single 0.
    first->activate();
    EXPECT_EQ(selected, (std::vector<int>{PlayerList::ADD_PLAYER_INDEX, 0}));
}

TEST_F(PlayerListTest, AttentionWobblesOnlyTheChosenButtonsAndIdleMonstersAnimate) {
    grid->setPlayers(entries(3), "Add player");
    // The chosen button is the one that takes a press; the others, the add button too, are
    // switched off meanwhile.
    grid->setAttractAttentionIndexes(std::vector<int>{1});
    EXPECT_FALSE(grid->playerButtons[0]->get_interactionEnabled());
    EXPECT_TRUE(grid->playerButtons[1]->get_interactionEnabled());
    EXPECT_FALSE(grid->_newPlayerButton->get_enabled());
    // The idle animation picks a monster at random: this draw picks the one chosen monster.
    qorkit::ScriptedRandom picksTheSecond({0.4});
    // The current generator is a pointer to this local object, so it has to be set back to null
    // before the test returns.
    qorkit::Random::setCurrent(&picksTheSecond);
    stepper->frames(3);
    qorkit::Random::setCurrent(nullptr);
    EXPECT_NE(grid->playerButtons[1]->get_rotation(), 0);
    EXPECT_LT(grid->_secondsSinceMonsterAnimation, 1.5);
    // Takes effect at once: no frame runs before the checks, so the rotation has to be put back
    // here and not by the next step.
    grid->set_attractAttention(false);
    for (auto& b : grid->playerButtons) {
        EXPECT_EQ(b->get_rotation(), 0);
        EXPECT_TRUE(b->get_enabled());
    }
}

}  // namespace
