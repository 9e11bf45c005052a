// What an exploring world draws in front: whatever stands further down, by its feet, however it
// got there. A tall post stands behind the monster's place and another in front of it; the monster
// reaches its place placed, by a jump, or moved by a scene as a drone; a thing carried by a tween
// passes it on the way.
#include "ExploringFixture.h"
#include "kqtest/DrawnOver.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"

#include <functional>
#include <string>

using kqcore::world::WorldObject;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

namespace {

class DrawOrder : public world_test::ExploringFixture<> {
protected:
    static constexpr double X = 400, PLACE = 300, BEHIND = 260, IN_FRONT = 340, START = 500;

    void SetUp() override {
        ExploringFixture::SetUp();
        explorer->monsterController->setUserControlled(false);
        behind = post(BEHIND);
        inFront = post(IN_FRONT);
    }
    // A post 40 wide and 300 high standing on (X, y): tall enough to meet the monster from either side.
    Ref<WorldObject> post(double y) {
        Ref<qorkit::sys::flash::Draw> drawing = qorkit::make<qorkit::sys::flash::Draw>(0x8D6E63u);
        drawing->fillColor(0x8D6E63, 1).rectangle(0, 0, 40, 300);
        Ref<WorldObject> o = qorkit::make<WorldObject>(Ref<qorkit::RefCounted>(drawing));
        o->setPosition(X, y);
        explorer->add(o.get());
        return o;
    }
    // Whether the first is drawn over the second.
    bool over(const qorkit::QORObject& top, const qorkit::QORObject& below) {
        return kqtest::drawnOver(*explorer, below, top) != nullptr;
    }
    // The monster between the posts: the post behind it under it, the one in front over it.
    void expectBetweenThePosts(const std::string& how) {
        EXPECT_TRUE(over(monster(), *behind)) << how << ": the post behind covers the monster";
        EXPECT_TRUE(over(*inFront, monster())) << how << ": the monster covers the post in front of it";
    }

    Ref<WorldObject> behind, inFront;
};

TEST_F(DrawOrder, TheMonsterStandsBetweenThePostsHoweverItGotThere) {
    struct Case {
        const char* how;
        std::function<void(kqcore::monster::Monster&)> move;
    };
    const Case cases[] = {
        {"placed", [](kqcore::monster::Monster& m) { m.setPosition(X, PLACE); }},
        {"jumped", [](kqcore::monster::Monster& m) { m.jumpTo(QORVector2D(X, PLACE), true); }},
        // A scene's tween of a drone: its depth is no longer sorted by its placements.
        {"moved as a drone",
         [](kqcore::monster::Monster& m) {
             m.set_drone(true);
             qorkit::QORAnimator::start(0.5);
             m.setPosition(X, PLACE);
             qorkit::QORAnimator::end();
         }},
    };
    for (const Case& c : cases) {
        monster().set_drone(false);
        monster().setPosition(X, START);  // in front of both posts
        stepper->frames(2);
        ASSERT_TRUE(over(monster(), *inFront)) << c.how;
        c.move(monster());
        stepper->frames(90);
        ASSERT_DOUBLE_EQ(monster().get_position().y, PLACE) << c.how;
        expectBetweenThePosts(c.how);
    }
}

// A thing a tween carries down past the monster (a balloon flying out of a book): behind it while
// its feet are above the monster's, in front once they are below.
TEST_F(DrawOrder, AnObjectOnItsWayIsDrawnWhereItsFeetAre) {
    monster().setPosition(X + 20, PLACE);
    Ref<WorldObject> flying = post(PLACE - 100);
    stepper->frame();
    qorkit::QORAnimator::start(1);
    flying->setPosition(X, PLACE + 100);
    qorkit::QORAnimator::end();
    ASSERT_NE(framesUntil([&] { return flying->get_position().y > PLACE - 50; }), -1);
    ASSERT_LT(flying->get_position().y, PLACE);
    EXPECT_TRUE(over(monster(), *flying)) << "on its way, still behind";
    ASSERT_NE(framesUntil([&] { return flying->get_position().y >= PLACE + 100; }), -1);
    stepper->frame();
    EXPECT_TRUE(over(*flying, monster())) << "arrived, in front";
}

TEST_F(DrawOrder, ADepthASceneGivesIsKeptUntilTheMonsterIsHandedBack) {
    monster().setPosition(X, PLACE);
    monster().set_drone(true);
    monster().set_zIndex(65535);  // over everything, as a scene puts it
    stepper->frames(30);
    EXPECT_TRUE(over(monster(), *inFront));
    // Handed back standing still, it is among the posts again at once.
    monster().set_drone(false);
    stepper->frame();
    expectBetweenThePosts("handed back");
}

TEST_F(DrawOrder, AnObjectGivenADepthOfItsOwnKeepsItWhileItStands) {
    inFront->set_zIndex(0);  // under everything until it is placed again
    monster().setPosition(X, PLACE);
    stepper->frames(30);
    EXPECT_TRUE(over(monster(), *inFront));
    inFront->setPosition(X, IN_FRONT);
    stepper->frame();
    expectBetweenThePosts("the post placed again");
}

}  // namespace
