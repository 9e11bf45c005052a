// The monster player button: the label's size and place with and without the pill, the monster a
// player shows, fitting and the selection tint.
#include "kqapp/PlayerButton.h"

#include "ContentWorld.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "qorkit/sys/flash/Draw.h"
#include "kqcore/session/PlayerData.h"
#include "kqcore/session/Save.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/text/QORTextVisual.h"

#include <gtest/gtest.h>

using namespace qorkit;
using kqapp::PlayerButton;
using kqapp::PlayerButtonProperties;

namespace {

// Content has to be loaded for these tests, which build buttons with monsters, so the fixture is
// the one that initialises it before each test.
class PlayerButtonTest : public practicetest::ContentWorld {
protected:
    // The text is found as a component of the button's graphics. The pointer is borrowed, so keep
    // the button alive while using it.
    static text::QORTextVisual* label(PlayerButton& b) { return b._gfx->getComponent<text::QORTextVisual>(); }
};

TEST_F(PlayerButtonTest, TheLabelShrinksToFitAndSitsLowerWithoutThePill) {
    struct Case {
        const char* name;
        bool pill;
        double labelY;
        bool shrunk;
    };
    // With the pill a label sits at y 55 and starts from size 10; without it, at 67.5 and size 19.
    // The long name has to end below 10 and still take a single line.
    for (Case c : {Case{"Al", true, 55, false}, Case{"Maximiliana Oppenheimer", true, 55, true},
                   Case{"Al", false, 67.5, false}}) {
        PlayerButtonProperties p;
        p.labelHasBackground = c.pill;
        auto b = make<PlayerButton>(Ref<RefCounted>(), std::optional<std::string>(c.name), Ref<RefCounted>(), p);
        EXPECT_DOUBLE_EQ(b->_labelY, c.labelY) << c.name;
        double full = c.pill ? 10 : 19;
        if (c.shrunk) EXPECT_LT(label(*b)->textSize, full) << c.name;
        else EXPECT_DOUBLE_EQ(label(*b)->textSize, full) << c.name;
        EXPECT_EQ(label(*b)->lineMetrics.size(), 1u) << c.name;
    }
}

// Names from a user file: drawn smaller down to a size still read, then cut with an ellipsis, on one
// line within the pill's width; a name in a script the font lacks shows marks, never nothing.
TEST_F(PlayerButtonTest, ANameOfAnyLengthOrScriptFitsItsPill) {
    std::string longName;
    // 300 letters with no space among them, so there is no word break to wrap or cut at.
    for (int i = 0; i < 300; ++i) longName += char('a' + i % 26);
    // The long Latin name, one in Arabic letters, one ending in an emoji, and a mix of all three.
    const std::string names[] = {longName, "\u0645\u062D\u0645\u062F", "Mia \U0001F431",
                                 "\u0645\u062D\u0645\u062F \U0001F431 " + longName};
    for (bool pill : {true, false}) {
        PlayerButtonProperties p;
        p.labelHasBackground = pill;
        for (const std::string& name : names) {
            // Only for the failure messages, which would otherwise carry the whole 300-letter
            // name.
            const std::string head = name.substr(0, 24);
            auto b = make<PlayerButton>(Ref<RefCounted>(), std::optional<std::string>(name), Ref<RefCounted>(), p);
            text::QORTextVisual* text = label(*b);
            EXPECT_FALSE(text->text.value_or("").empty()) << head;
            EXPECT_EQ(text->text.value_or("").find('?'), std::string::npos) << head << ": the font has a mark of its own";
            ASSERT_EQ(text->lineMetrics.size(), 1u) << head;
            EXPECT_FALSE(text->lineMetrics[0]->string.empty()) << head;
            // The width limit is 100 with and without the pill; only the smallest size differs, 6
            // against 12.
            EXPECT_LE(text->lineMetrics[0]->width, 100) << head;
            EXPECT_GE(text->textSize, pill ? 6 : 12) << head << ": too small to read";
        }
    }
}

TEST_F(PlayerButtonTest, APlayerShowsTheMonsterOfItsCurrentGame) {
    auto player = make<kqcore::session::PlayerData>();
    player->name = "Ann";
    // Without a current game the button still gets a monster, and building it must not add a save
    // to the player.
    auto withoutGame = PlayerButton::forPlayer(*player, {});
    ASSERT_TRUE(withoutGame->monsterVis);
    EXPECT_TRUE(player->saves.empty());

    player->currentGameId = "kq2";
    auto withGame = PlayerButton::forPlayer(*player, {});
    auto save = player->getSaveForGameId(std::string("kq2"), false);
    ASSERT_TRUE(save);
    // Once a game is current, the monster shown is the one held by that game's save.
    EXPECT_EQ(withGame->monsterVis->get_data(), save->monster);
}

TEST_F(PlayerButtonTest, FittingIsLimitedByTheTighterSideAndSelectionTints) {
    auto b = make<PlayerButton>(Ref<RefCounted>(), std::optional<std::string>("Al"), Ref<RefCounted>(),
                                PlayerButtonProperties{});
    // The height reaches its limit of 100 while the width stays under 200, so height is the
    // tighter side here. The bounds start at minus half the width, which centres the button on its
    // own origin.
    b->sizeToFit(200, 100);
    EXPECT_NEAR(b->alignmentBounds->height, 100, 1e-6);
    EXPECT_LT(b->alignmentBounds->width, 200);
    EXPECT_NEAR(b->alignmentBounds->x, -b->alignmentBounds->width / 2, 1e-6);
    b->set_selected(true);
    EXPECT_TRUE(b->selected);
    b->set_selected(false);
    EXPECT_FALSE(b->selected);
}

}  // namespace
