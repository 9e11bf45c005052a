/*
 * Puts one monster into a running world and checks its facing, jumping, drone mode, carrying and
 * collecting. The fixture loads the rig definitions and a single arm record before it builds the
 * monster, which needs both, and stands it at (400, 300), the point from which the expected
 * positions are worked out. Movement over time is driven by stepping frames, while facing and
 * carrying take effect at once.
 */
#include "kqcore/Content.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqtest/RunningWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/components/QORMotor.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/physics/QORBody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using kqcore::Content;
using kqcore::monster::Monster;
using kqcore::monster::MonsterData;
using kqcore::monster::MonsterVisual;
using qorkit::make;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

namespace {

// A carriable thing that logs its hooks.
class Parcel : public kqcore::world::WorldObject {
public:
    // The hooks write to one list, so a test can check their order as well as their number.
    bool pickedUp(Monster*) override {
        log.push_back("picked");
        return true;
    }
    void dropped(Monster*) override { log.push_back("dropped"); }
    std::vector<std::string> log;
};

class MonsterActor : public kqtest::RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        Content::resetForTests();
        qorkit::assets::QORAssets::preloadDefinitions({"kqcore/assets/monster/monster.json"});
        Content::data().add(make<kqcore::monster::MonsterPartData>(
            qorkit::Dynamic::parseJson(R"({"id":"a","part":"arm","assets":"arm_green"})")));
        monster = make<Monster>(make<MonsterData>(std::string("a")));
        monster->setPosition(400, 300);
        world->add(monster.get());
    }
    void TearDown() override {
        // The monster is let go before the content it was dressed from is reset.
        monster = nullptr;
        Content::resetForTests();
        RunningWorld::TearDown();
    }
    Ref<Monster> monster;
};

TEST_F(MonsterActor, StartsNorthStanding) {
    EXPECT_EQ(monster->facing, 0);
    // The monster holds one visual for each facing, with the facing as the index, and shows the
    // one it is turned to.
    EXPECT_EQ(monster->visual->asset.get(), monster->_assets[0].get());
    EXPECT_EQ(monster->_assets[0]->get_currentAnimation(), "standing");
    EXPECT_EQ(monster->visual->anchor, 6);
}

TEST_F(MonsterActor, TheBorderBetweenNorthAndNorthEastIsNorth) {
    // 157.5 degrees, measured from straight down, points up and slightly right, to about (0.38,
    // -0.92). Each facing spans 45 degrees, so this is the exact edge between north, centred on
    // 180, and north-east, centred on 135.
    const double theta = 7 * std::numbers::pi / 8;
    monster->faceRelativePoint(std::sin(theta), std::cos(theta));
    EXPECT_EQ(monster->facing, 0);
    // Turning to the same facing again does not restart the animation.
    monster->_assets[0]->update(0.5);
    const int frame = monster->_assets[0]->_rig->get_frame();
    monster->set_facing(0);
    EXPECT_EQ(monster->_assets[0]->_rig->get_frame(), frame);
}

TEST_F(MonsterActor, JumpsAlongAnArc) {
    bool landed = false;
    monster->jumpTo(QORVector2D(600, 300), true, [&landed] { landed = true; });
    // Collisions are off during the flight and come back on landing.
    EXPECT_FALSE(monster->get_collidable());
    stepper->frames(30);
    // Start and target are both at y = 300, so 230 is a rise of 70 on the way across.
    EXPECT_NEAR(monster->get_position().y, 230, 1.5);
    stepper->frames(32);
    EXPECT_TRUE(landed);
    EXPECT_TRUE(monster->get_collidable());
    EXPECT_NEAR(monster->get_position().x, 600, 1e-6);
    EXPECT_NEAR(monster->get_position().y, 300, 1e-6);
}

TEST_F(MonsterActor, DroneAndBody) {
    monster->set_drone(true);
    EXPECT_TRUE(monster->get_drone());
    monster->addSimpleBody();
    // A body added to a drone starts disabled, and adding it does not end drone mode.
    EXPECT_FALSE(monster->body->enabled);
    EXPECT_TRUE(monster->get_drone());
    monster->set_drone(false);
    EXPECT_FALSE(monster->get_drone());
    EXPECT_TRUE(monster->animateForMovement);
    EXPECT_TRUE(monster->get_autoZIndex());
}

TEST_F(MonsterActor, CarriesOneObjectAsAChild) {
    Ref<Parcel> parcel = make<Parcel>();
    parcel->setPosition(420, 250);
    world->add(parcel.get());
    // The parcel becomes a child of the monster but keeps its place in the world, so its own
    // position turns into an offset of (20, -50) from (400, 300).
    monster->set_carrying(parcel.get());
    EXPECT_EQ(parcel->parent, monster.get());
    EXPECT_NEAR(parcel->getWorldPosition()->x, 420, 1e-9);
    EXPECT_NEAR(parcel->getWorldPosition()->y, 250, 1e-9);
    // Carrying it again drops it and picks it up again.
    monster->set_carrying(parcel.get());
    EXPECT_EQ(parcel->log, (std::vector<std::string>{"picked", "dropped", "picked"}));
    // The parcel travels along: with the monster at x = 500, the offset of 20 puts it down at 520,
    // back in the world and without a parent.
    monster->move(100, 0);
    monster->set_carrying(nullptr);
    EXPECT_EQ(parcel->parent, nullptr);
    EXPECT_EQ(parcel->world, world.get());
    EXPECT_NEAR(parcel->get_position().x, 520, 1e-9);
    EXPECT_NEAR(parcel->get_position().y, 250, 1e-9);
}

TEST_F(MonsterActor, CollectedObjectsSpinAndShrink) {
    Ref<Parcel> star = make<Parcel>();
    star->setPosition(500, 300);
    world->add(star.get());
    bool arrived = false;
    monster->collect(star.get(), [&arrived](qorkit::QORObject*) { arrived = true; });
    stepper->frames(20);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(star->get_scale().x, 0.75, 1e-9);
    // One full turn in radians; the angle is left at that value and not wrapped round to 0.
    EXPECT_NEAR(star->get_rotation(), 6.28318530718, 1e-9);
}

}  // namespace
