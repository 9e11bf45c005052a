/*
 * Checks the tube entrance that takes the monster to a minigame: what makes it usable, how it
 * hands its destination over and when it draws attention. Whether it can be activated follows from
 * having a destination with a game, from being offered and from not being busy. The tests set
 * these and then read the flags, or step frames and let the world act on them.
 */
#include "ExploringFixture.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/minigame/GameInstanceProperties.h"
#include "kqcore/world/TubeEntrance.h"
#include "qorkit/display/QORVisual.h"

using kqcore::minigame::GameInstanceProperties;
using kqcore::world::TubeEntrance;
using qorkit::Ref;

namespace {

struct Entrances : world_test::ExploringFixture<> {
    Ref<TubeEntrance> entrance(double x, double y) {
        Ref<TubeEntrance> e = qorkit::make<TubeEntrance>();
        e->setPosition(x, y);
        explorer->add(e.get());
        return e;
    }
    // Without a game the properties are still a valid object, which tests that the entrance looks
    // at the game inside and not just for null.
    static Ref<GameInstanceProperties> destination(bool withGame) {
        Ref<GameInstanceProperties> p = qorkit::make<GameInstanceProperties>();
        if (withGame)
            p->game = qorkit::make<kqcore::minigame::GameData>(std::string("race"), std::string("kqtest.Race"), std::nullopt,
                                                            std::optional<std::string>("kqcore/assets/objects/star.png"));
        return p;
    }
};

TEST_F(Entrances, ADestinationWithAGameMakesItAutoActivating) {
    Ref<TubeEntrance> e = entrance(600, 300);
    EXPECT_DOUBLE_EQ(e->detectionRadius, 60);
    e->set_destination(destination(false));
    // A destination without a game is not kept: the entrance stays as if none had been set, with
    // no icon picture and no way to activate it.
    EXPECT_FALSE(e->destination);
    EXPECT_FALSE(e->get_autoActivate());
    EXPECT_FALSE(e->get_activatable());
    EXPECT_FALSE(e->icon->visual->asset);
    e->set_destination(destination(true));
    EXPECT_TRUE(e->get_autoActivate());
    EXPECT_TRUE(e->get_activatable());
    EXPECT_FALSE(e->get_directlyActivatable());  // a tap far off walks the monster there first
    EXPECT_TRUE(e->icon->visual->asset);
    // Not offered, it takes neither the monster nor a tap; offered again, both.
    e->setOffered(false);
    EXPECT_FALSE(e->get_autoActivate());
    EXPECT_FALSE(e->get_activatable());
    EXPECT_FALSE(e->icon->visual->enabled);
    e->setOffered(true);
    EXPECT_TRUE(e->get_autoActivate());
    EXPECT_TRUE(e->get_activatable());
    EXPECT_TRUE(e->icon->visual->enabled);
    // The icon, which stands above the entrance, takes the tap too.
    stepper->frames(1);
    const auto& at = e->icon->get_position();
    // The icon's position is relative to the entrance, so the two are added to get a world point;
    // 5 points higher is still on the icon.
    EXPECT_TRUE(e->hitTest(qorkit::geom::QORVector2D(e->get_position().x + at.x, e->get_position().y + at.y - 5)));
}

TEST_F(Entrances, TheMonsterWalksInAndLeavesByTube) {
    Ref<TubeEntrance> e = entrance(450, 300);
    Ref<GameInstanceProperties> where = destination(true);
    e->set_destination(where);
    Ref<GameInstanceProperties> entered;
    // The callback takes the destination by reference and keeps a Ref to it, so the check below
    // can compare identity: the very object that was set comes back.
    e->onEnterGame = [&](const Ref<GameInstanceProperties>& d) { entered = d; };
    ASSERT_NE(framesUntil([&] { return static_cast<bool>(entered); }, 300), -1);  // within 60 points it activates by itself
    EXPECT_EQ(entered, where);
    // By the time the game is entered, the player no longer steers her and the tube has made her a
    // drone.
    EXPECT_FALSE(explorer->monsterController->get_userControlled());
    EXPECT_TRUE(monster().get_drone());
}

TEST_F(Entrances, AttentionAndAccessibility) {
    Ref<TubeEntrance> e = entrance(100, 100);
    // Making it inaccessible marks it busy, and the default argument of setAccessible undoes that.
    e->setAccessible(false);
    EXPECT_TRUE(e->busy);
    e->getAttention(true);
    stepper->frames(70);
    EXPECT_FALSE(e->pulsing);  // a busy entrance ignores it
    e->setAccessible();
    EXPECT_FALSE(e->busy);
    e->getAttention();
    // The pulse is looked for after 70 frames, the same wait as in the busy case, so the two
    // results can be compared.
    stepper->frames(70);
    EXPECT_TRUE(e->pulsing);
}

}  // namespace
