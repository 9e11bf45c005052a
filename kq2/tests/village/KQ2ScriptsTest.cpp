/*
 * Runs the monster's scripts in a real village and checks how long they take and where they leave
 * her. The fixture opens the village and waits out its opening cutscene, then a test hands a
 * script to the world and steps frames until it ends. Narration numbers need no world, so they are
 * tested without the fixture.
 */
#include "../EditionFixture.h"

#include "kq2/world/Gates.h"
#include "kq2/world/KQ2Scripts.h"
#include "kq2/world/VillageWorld.h"
#include "kqcore/monster/Monster.h"
#include "qorkit/QORScript.h"
#include "qorkit/geom/QORVector2D.h"

using namespace kq2_test;
using kq2::world::KQ2Scripts;
using kq2::world::VillageWorld;
using qorkit::geom::QORVector2D;

namespace {

class ScriptsTest : public EditionTest {
protected:
    // Waits for the cutscene to end so that it does not move the monster while a test's own script
    // does.
    VillageWorld& village() {
        save->set_currentGPC(gpc("ch"));
        save->currentGoal = std::string("eg_v1_words2");
        start();
        auto* v = dynamic_cast<VillageWorld*>(game->world.get());
        EXPECT_TRUE(v);
        EXPECT_TRUE(stepUntil([&] { return !v->get_cutscenePlaying(); }, 60));
        return *v;
    }
    // Seconds until the script has run its last step, or -1 after the limit.
    double secondsToRun(VillageWorld& v, const KQ2Scripts::Script& script, double limit) {
        bool done = false;
        v.run(script, [&done] { done = true; });
        int frames = 0;
        // The condition counts its own calls and then yields done. With one call a frame at 60
        // frames a second, 90 calls make 1.5 seconds.
        if (!stepUntil([&] { return ++frames, done; }, limit)) return -1;
        return frames / 60.0;
    }
};

TEST_F(ScriptsTest, AWalkToAPlaceTheMonsterCannotReachEndsAfterItsLimit) {
    VillageWorld& v = village();
    kqcore::monster::Monster& m = *v.get_monster();
    // Beyond the closed exit gates: the monster walks into them and stops there after the limit.
    QORVector2D beyond(v._exitGates->get_position().x, v._exitGates->get_position().y - 120);
    // Three seconds more than the walk's own limit, so a script that ends itself late is told
    // apart from one that never ends, which gives -1.
    double took = secondsToRun(v, KQ2Scripts::walkMonsterTo(m, beyond), KQ2Scripts::WALK_LIMIT + 3);
    EXPECT_GE(took, KQ2Scripts::WALK_LIMIT - 0.1);
    EXPECT_FALSE(m.get_chasingWaypoint());
    // y grows downwards, so a larger y means she is still on the near side of the gates.
    EXPECT_GT(m.get_position().y, v._exitGates->get_position().y);
    // A place it can reach ends the walk on arrival.
    QORVector2D near(m.get_position().x + 150, m.get_position().y + 150);
    // The target is down and to the right of where she stopped, away from the gates.
    took = secondsToRun(v, KQ2Scripts::walkMonsterTo(m, near), KQ2Scripts::WALK_LIMIT);
    EXPECT_GT(took, 0);
    // A full second under the limit shows that arrival ended the walk, not the timeout; the check
    // above rules out -1.
    EXPECT_LT(took, KQ2Scripts::WALK_LIMIT - 1);
    EXPECT_NEAR(m.get_position().x, near.x, 40);
}

TEST_F(ScriptsTest, BounceInDropsFromAboveTheMonsterItself) {
    VillageWorld& v = village();
    kqcore::monster::Monster& m = *v.get_monster();
    // Copied before the script moves her, since the start of the drop is measured from here.
    const QORVector2D at(m.get_position().x, m.get_position().y);
    QORVector2D landing(at.x + 100, at.y);
    auto script = KQ2Scripts::bounceIn(m, &landing);
    stepper->frame();
    v.run(script);
    stepper->frame();
    // The drop starts 600 above the monster's place at the call, not above the landing point.
    EXPECT_NEAR(m.get_position().x, at.x, 10);
    // From y 900 the drop would start at 300; the margin of 30 allows for movement in the frame
    // already run.
    EXPECT_NEAR(m.get_position().y, at.y - 600, 30);
    EXPECT_TRUE(m.get_drone());
    EXPECT_TRUE(stepUntil([&] { return !m.get_drone(); }, 3));
    // Exact, unlike the checks above: once the drone state ends she must stand on the landing
    // point itself.
    EXPECT_DOUBLE_EQ(m.get_position().x, landing.x);
    EXPECT_DOUBLE_EQ(m.get_position().y, landing.y);
}

TEST(GateNarration, EachThemeHasItsNumberAndAnyOtherTheFirst) {
    EXPECT_EQ(KQ2Scripts::gateNarrationNumber("snow"), 5);
    EXPECT_EQ(KQ2Scripts::gateNarrationNumber("lava"), 7);
    EXPECT_EQ(KQ2Scripts::gateNarrationNumber("hills"), 1);
    EXPECT_EQ(KQ2Scripts::gateNarrationNumber("desert"), 1);
}

}  // namespace
