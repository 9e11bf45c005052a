/*
 * Plays an exploring world through its input and its frames: taps and held touches steer the
 * monster, and the tests look at where she ends up and which hooks ran. Objects that count their
 * hooks tell whether an event came once, repeatedly or not at all. Each test starts with the
 * monster at (400, 300), so the distances to the placed objects decide what happens. Reactions
 * need frames, so a test steps the world before it checks.
 */
#include "ExploringFixture.h"
#include "kqcore/world/UIController.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/components/QORMotor.h"
#include "qorkit/display/QORVisual.h"

using kqcore::world::WorldObject;
using qorkit::Ref;

namespace {

// A world object that counts its hooks.
class Counting : public WorldObject {
public:
    int activated = 0, entered = 0, left = 0;
    // Replaces the inherited activation, so here an activation does nothing but count; the radius
    // hooks below run the inherited code as well.
    void activate(kqcore::monster::Monster*) override { ++activated; }
    void monsterEnteredRadius(kqcore::monster::Monster* m) override {
        WorldObject::monsterEnteredRadius(m);
        ++entered;
    }
    void monsterLeftRadius(kqcore::monster::Monster* m) override {
        WorldObject::monsterLeftRadius(m);
        ++left;
    }
};

struct Exploring : world_test::ExploringFixture<> {
    // Like the fixture's placed, but returns the counting type so that tests can read the
    // counters.
    Ref<Counting> counting(double x, double y, int32_t bits, double radius) {
        Ref<Counting> o = qorkit::make<Counting>(qorkit::assets::QORAssets::getGraphic(std::string("kqcore/assets/objects/star.png")));
        o->addAttribute(bits);
        o->detectionRadius = radius;
        o->setPosition(x, y);
        explorer->add(o.get());
        return o;
    }
};

TEST_F(Exploring, TheMonsterStandsInTheMiddleUnderAFollowingCamera) {
    EXPECT_DOUBLE_EQ(monster().get_position().x, 400);
    EXPECT_EQ(explorer->cameraController->get_target(), &monster());
    EXPECT_TRUE(explorer->_worldObjects->contains(Ref<qorkit::QORObject>(&monster())));
    EXPECT_EQ(monster().facing, 0);
}

TEST_F(Exploring, WalksToATappedObjectAndActivatesItOnArrival) {
    Ref<Counting> far = counting(700, 300, WorldObject::ACTIVATABLE, 40);
    // Taps 20 above the object's position, since its picture stands on that point.
    tapWorld(700, 280);
    EXPECT_EQ(explorer->monsterController->_targetObject.get(), far.get());
    int frames = framesUntil([&] { return far->activated > 0; });
    EXPECT_GT(frames, 30);  // 300 points at walking speed
    EXPECT_EQ(explorer->monsterController->_controlState, kqcore::world::MonsterController::IDLE);
    // She stops where the radius begins, 700 - 40 = 660, give or take a few steps.
    EXPECT_NEAR(monster().get_position().x, 660, 15);
    EXPECT_GT(explorer->camera->get_position().x, 600);  // the camera followed
}

TEST_F(Exploring, ADirectlyActivatableObjectActsAtOnceWherever) {
    // Carries both attributes, to show that the direct one wins: it acts without a walk.
    Ref<Counting> far = counting(100, 500, WorldObject::DIRECTLY_ACTIVATABLE | WorldObject::ACTIVATABLE, 30);
    tapWorld(100, 480);
    EXPECT_EQ(far->activated, 1);
    EXPECT_DOUBLE_EQ(monster().get_position().x, 400);
    stepper->frames(60);  // nor does the lifted finger leave her walking there
    EXPECT_DOUBLE_EQ(monster().get_position().x, 400);
}

TEST_F(Exploring, RadiusEntryAndExitAreReportedOnce) {
    Ref<Counting> near = counting(400, 380, WorldObject::DETECTOR, 100);
    stepper->frames(3);
    // She starts 80 away, inside the radius of 100. Three frames inside still count as one entry.
    EXPECT_EQ(near->entered, 1);
    monster().setPosition(400, 180);  // exactly at the radius: outside
    stepper->frames(3);
    EXPECT_EQ(near->left, 1);
    near->busy = true;
    // Only 30 away, so the busy flag alone keeps the count at 1.
    monster().setPosition(400, 350);
    stepper->frames(3);
    EXPECT_EQ(near->entered, 1);  // busy objects are not tested
}

TEST_F(Exploring, AutoActivatingAndCarriableObjects) {
    // Pad and box are each 20 from the monster, within their radius of 50, so a single frame sets
    // off both.
    Ref<Counting> pad = counting(420, 300, WorldObject::AUTO_ACTIVATE | WorldObject::DETECTOR, 50);
    Ref<WorldObject> box = placed(380, 300, 0x50, 50);
    stepper->frame();
    EXPECT_EQ(pad->activated, 1);
    EXPECT_EQ(monster().carrying.get(), box.get());
    EXPECT_EQ(box->parent, &monster());
    // Read after the pick-up, because from then on the position is relative to the monster.
    const double localX = box->get_position().x, localY = box->get_position().y;
    monster().setPosition(600, 300);
    stepper->frame();
    EXPECT_DOUBLE_EQ(box->get_position().x, localX);  // carried along, in the monster's space
    EXPECT_DOUBLE_EQ(box->get_position().y, localY);
}

TEST_F(Exploring, FollowsAHeldTouchButNotOnTheHud) {
    // The finger stays on this screen point while the camera follows the monster, so the world
    // point under it moves on ahead of her.
    qorkit::geom::QORVector2D s = screenOf(700, 300);
    input->mouseDown(s.x, s.y);
    stepper->frames(30);
    EXPECT_GT(monster().get_position().x, 450);
    input->mouseUp(s.x, s.y);  // she walks on to where the finger last steered her
    // Waits for a standstill; a position read while she still walks would be no use for
    // comparison.
    EXPECT_NE(framesUntil([&] { return monster().motor->_velocity->get_lengthSq() == 0; }), -1);
    const double stopped = monster().get_position().x;
    stepper->frames(10);
    EXPECT_NEAR(monster().get_position().x, stopped, 1);

    Ref<qorkit::QORObject> modal = qorkit::make<qorkit::QORObject>();
    // The same kind of press right of the middle would steer her, but an open modal keeps it from
    // the world.
    explorer->ui->set_modal(modal.get());
    input->mouseDown(700, 300);
    stepper->frames(30);
    EXPECT_NEAR(monster().get_position().x, stopped, 1);
    input->mouseUp(700, 300);
}

TEST_F(Exploring, JumpsAlongAnArcAndCollectsWithItsMagnet) {
    Ref<WorldObject> coin = placed(300, 300, 0);
    bool collected = false;
    // Collecting and jumping run at the same time, so the coin has to reach a monster that is in
    // the air.
    monster().collect(coin.get(), [&](qorkit::QORObject*) { collected = true; });
    bool landed = false;
    monster().jumpTo(qorkit::geom::QORVector2D(600, 300), true, [&] { landed = true; });
    // Collisions are off from take-off until landing, where the last check finds them on again.
    EXPECT_FALSE(monster().get_collidable());
    stepper->frames(30);
    EXPECT_NEAR(monster().get_position().y, 300 - 70, 2);  // the apex: 0.35 x 200 above
    EXPECT_TRUE(collected);
    EXPECT_NEAR(coin->get_scale().x, 0.75, 0.02);
    // The apex came after about 30 frames and the way down takes about as long, so 40 leaves a
    // margin.
    EXPECT_NE(framesUntil([&] { return landed; }, 40), -1);
    EXPECT_NEAR(monster().get_position().x, 600, 1e-6);
    EXPECT_TRUE(monster().get_collidable());
}

}  // namespace
