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

class PlayerButtonTest : public practicetest::ContentWorld {
protected:
    static text::QORTextVisual* label(PlayerButton& b) { return b._gfx->getComponent<text::QORTextVisual>(); }
};

TEST_F(PlayerButtonTest, TheLabelShrinksToFitAndSitsLowerWithoutThePill) {
    struct Case {
        const char* name;
        bool pill;
        double labelY;
        bool shrunk;
    };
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

TEST_F(PlayerButtonTest, APlayerShowsTheMonsterOfItsCurrentGame) {
    auto player = make<kqcore::session::PlayerData>();
    player->name = "Ann";
    auto withoutGame = PlayerButton::forPlayer(*player, {});
    ASSERT_TRUE(withoutGame->monsterVis);
    EXPECT_TRUE(player->saves.empty());

    player->currentGameId = "kq2";
    auto withGame = PlayerButton::forPlayer(*player, {});
    auto save = player->getSaveForGameId(std::string("kq2"), false);
    ASSERT_TRUE(save);
    EXPECT_EQ(withGame->monsterVis->get_data(), save->monster);
}

TEST_F(PlayerButtonTest, FittingIsLimitedByTheTighterSideAndSelectionTints) {
    auto b = make<PlayerButton>(Ref<RefCounted>(), std::optional<std::string>("Al"), Ref<RefCounted>(),
                                PlayerButtonProperties{});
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
