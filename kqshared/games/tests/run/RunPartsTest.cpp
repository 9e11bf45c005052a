// The running games' parts: the state machine, the parallax layer, the junction signpost and the
// instructors.
#include "../games/GamesFixture.h"

#include "kqcore/games/run/Balloon.h"
#include "kqcore/games/run/FSM.h"
#include "kqcore/games/run/Flower.h"
#include "kqcore/games/run/SceneryLayer.h"
#include "kqcore/games/run/Signpost.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/GPCData.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/sys/flash/Draw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace games_test;
using kqcore::games::run::FSM;
using kqcore::games::run::SceneryLayer;
using qorkit::QORObject;
using qorkit::geom::QORRect;

namespace {

// A plain filled rectangle as a stand-alone picture. The tests need its size, from which the parts
// work out their layout, and not its looks.
Ref<qorkit::RefCounted> box(double w, double h) {
    auto draw = make<qorkit::sys::flash::Draw>(0x3366AAu);
    draw->rectangle(0, 0, w, h);
    return draw;
}

}  // namespace

// Constructing the machine already enters A. The state is cleared before exit runs, hence "none"
// in the record. B's enter moves on to C inside the first goTo, and that inner change must survive
// when the outer call returns, or update would not reach C.
TEST(RunFSM, EnterRunsOnStartAndAnEnterMayMoveOnAtOnce) {
    std::vector<std::string> calls;
    FSM::States states;
    states["A"].enter = [&](FSM&) { calls.push_back("enter A"); };
    states["A"].exit = [&](FSM& fsm) { calls.push_back("exit A, state " + fsm.get_state().value_or("none")); };
    states["B"].enter = [&](FSM& fsm) {
        calls.push_back("enter B");
        fsm.goTo("C");
    };
    // C has neither enter nor exit and B has no exit; callbacks left out are skipped, so they
    // leave no entry in calls.
    states["C"].update = [&](FSM&, double dt) { calls.push_back("update C " + std::to_string(static_cast<int>(dt))); };
    FSM fsm(std::move(states), "A");
    fsm.goTo("B");
    fsm.update(2);
    fsm.goTo("missing");  // no record: nothing runs, the state is still set
    fsm.update(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter A", "exit A, state none", "enter B", "update C 2"}));
    EXPECT_EQ(fsm.get_state(), std::optional<std::string>("missing"));
}

// Installs its own seeded generator as the current one for each test and takes it away again,
// since the generator is a member and goes with the fixture.
class SceneryLayerTest : public ::testing::Test {
protected:
    void SetUp() override { qorkit::Random::setCurrent(&random); }
    void TearDown() override { qorkit::Random::setCurrent(nullptr); }
    // Spacing and ratio are each passed twice, as both ends of their range, so the draws cannot
    // change them and the tests can expect exact positions.
    Ref<SceneryLayer> layer(int size, double spacing, double ratio) {
        auto l = make<SceneryLayer>(size, spacing, spacing, ratio, ratio);
        l->initWithFactory([] {
            auto o = make<QORObject>(box(100, 100));
            // Far off to the left, so an object the layer has not placed yet can be told from one
            // at a real position.
            o->setPosition(-1000, -1000);
            return o;
        });
        return l;
    }
    qorkit::MersenneRandom random{3};
};

TEST_F(SceneryLayerTest, TheFirstPassLaysObjectsOutFromZeroUpToTheViewsRightEdge) {
    auto l = layer(5, 300, 1);
    l->updateForRect(QORRect(0, 0, 800, 600));
    std::vector<double> xs;
    for (const auto& o : *l) xs.push_back(o->get_position().x);
    // 0, 300, 600 are placed; then the budget (900) is past the right edge.
    EXPECT_EQ(xs, (std::vector<double>{0, 300, 600, -1000, -1000}));
    // Half of the view's height of 600.
    EXPECT_DOUBLE_EQ(l->get(1)->get_position().y, 300);
    EXPECT_DOUBLE_EQ(l->_nextX, 900);
}

TEST_F(SceneryLayerTest, ObjectsReEnterAtTheRightOnlyOnceTheyHaveLeftOnTheLeft) {
    auto l = layer(3, 500, 0.5);
    l->updateForRect(QORRect(0, 0, 800, 600));
    // Taken after the first pass, so it holds the place the layer chose and not the factory's
    // -1000.
    const double before = l->get(0)->get_position().x;
    // Not yet left: however far the budget lags, nothing moves.
    l->_nextX = -5000;
    l->updateForRect(QORRect(100, 0, 800, 600));
    EXPECT_DOUBLE_EQ(l->get(0)->get_position().x, before);
    // At ratio 0.5 the object at 0 is drawn at (0 - c) * 0.5 + c; it leaves once c is past 2 * 50 + ...
    const QORRect far(3000, 0, 800, 600);
    // Back to zero, so that the value after the pass is exactly the spacing used up by it.
    l->_nextX = 0;
    l->updateForRect(far);
    // The centre is 3000 + 400 = 3400, where the object at 0 is drawn at 1700, well left of the
    // view. It returns at 3400 + 450 / 0.5 = 4300, which is drawn at 3850; with half its width of
    // 100 taken off, its left edge is at 3800, the view's right edge.
    const double c = far.x + far.width * 0.5;
    // Re-placed with its left edge drawn at the view's right edge at its depth.
    EXPECT_DOUBLE_EQ(l->get(0)->get_position().x, c + (400 + 50) / 0.5);
    // One spacing per object placed: each object placed moves the budget on by 500.
    int placed = 0;
    // Objects put back in this pass lie right of the view's left edge and the others are still far
    // behind it, so position alone tells how many were placed.
    for (const auto& o : *l)
        if (o->get_position().x > far.x) ++placed;
    EXPECT_DOUBLE_EQ(l->_nextX, 500.0 * placed);
    EXPECT_LE(placed, 3);
}

class SignpostTest : public AdventureWorld {};

TEST_F(SignpostTest, ShowsSUntilSetAndThenTheLatestOptionsWithLevelText) {
    // The first picture is the post and the second the arrow; the post's height of 200 is what the
    // lower arrow's place is measured from.
    auto post = make<kqcore::games::run::Signpost>(box(40, 200), box(120, 40));
    EXPECT_EQ(post->_topView->get_text(), std::optional<std::string>("s"));
    EXPECT_EQ(post->_bottomView->get_text(), std::optional<std::string>("s"));
    post->set_top(gpcs[1]);
    // Setting the top a second time must replace both the stored GPC and the text shown, while the
    // bottom keeps its own.
    post->set_top(gpcs[2]);
    post->set_bottom(gpcs[3]);
    EXPECT_EQ(post->top, gpcs[2]);
    EXPECT_EQ(post->_topView->get_text(), std::optional<std::string>("t"));
    EXPECT_EQ(post->_bottomView->get_text(), std::optional<std::string>("p"));
    // The arrows are tilted, the bubbles turned back level.
    EXPECT_DOUBLE_EQ(post->_topView->parent->get_rotation(), -0.4);
    EXPECT_DOUBLE_EQ(post->_bottomView->parent->get_rotation(), 0.4);
    EXPECT_DOUBLE_EQ(post->_topView->parent->get_rotation() + post->_topView->get_rotation(), 0);
    // The view's parent is its arrow, which hangs three quarters of the way down the post, at 150.
    EXPECT_DOUBLE_EQ(post->_bottomView->parent->get_position().y, 0.75 * 200);
}

// Shared start for the instructor kinds: the third picture, 10 by 40, is the stem, and its height
// puts the head 40 points above the instructor's own position.
class InstructorTest : public AdventureWorld {
protected:
    template <class I>
    Ref<I> placed() {
        auto made = make<I>(box(100, 100), box(100, 100), box(10, 40));
        made->setPosition(300, 400);
        // Added to the world so that run() updates it; without that neither the bobbing nor the
        // flight would advance.
        world->add(made.get());
        made->data = gpcs[0];
        return made;
    }
};

TEST_F(InstructorTest, ATouchSpeaksOnceAndTheHeadFliesIntoTheToucher) {
    auto flower = placed<kqcore::games::run::Flower>();
    auto monster = make<QORObject>();
    monster->setPosition(300, 400);
    world->add(monster.get());
    // The head is centred 40 points above the foot and is 100 wide, so a radius of 50 covers the
    // toucher at the foot.
    EXPECT_TRUE(flower->hitTest(monster->get_position()));  // the head's circle reaches the stem's foot
    flower->activate(monster.get());
    EXPECT_TRUE(flower->activated);
    EXPECT_EQ(flower->_head->state, 1);
    flower->activate(monster.get());  // ignored while spent
    // Part of the way through the flight: fading and turning have begun but the head has not
    // arrived. The further second takes it past the end.
    run(0.8);
    EXPECT_LT(flower->get_alpha(), 1);
    EXPECT_GT(flower->_head->get_rotation(), 0);
    run(1);
    // Arrived: reset, and a flower goes back to the origin until it is placed again.
    EXPECT_FALSE(flower->activated);
    EXPECT_DOUBLE_EQ(flower->get_alpha(), 1);
    EXPECT_DOUBLE_EQ(flower->get_position().x, 0);
    EXPECT_EQ(flower->_head->state, 0);
}

// Half a second in, the head is open, away from its stem and perhaps faded. Reset has to undo all
// of it at once, without waiting for the flight to end.
TEST_F(InstructorTest, AResetDuringTheFlightPutsTheClosedHeadBackOnItsStem) {
    auto balloon = placed<kqcore::games::run::Balloon>();
    auto monster = make<QORObject>();
    world->add(monster.get());
    balloon->activate(monster.get());
    EXPECT_EQ(balloon->_head->visual->asset, balloon->_open);
    run(0.5);
    balloon->reset();
    EXPECT_EQ(balloon->_head->visual->asset, balloon->_closed);
    // The head's place is relative to the balloon: minus the stem's height of 40, which is
    // upwards.
    EXPECT_DOUBLE_EQ(balloon->_head->get_position().y, -40);
    EXPECT_DOUBLE_EQ(balloon->get_alpha(), 1);
    EXPECT_DOUBLE_EQ(balloon->get_position().x, 300);  // a balloon stays where it was
}

// Both stand at the same spot and have run for the same time, so their heads can differ only if
// each bobs from a starting point of its own.
TEST_F(InstructorTest, TwoInstructorsPlacedTogetherBobOutOfStep) {
    auto a = placed<kqcore::games::run::Flower>();
    auto b = placed<kqcore::games::run::Flower>();
    run(0.3);
    EXPECT_NE(a->_head->get_position().x, b->_head->get_position().x);
}

// Without a picture the base class draws its own, 40 wide. The toucher is null here and no GPC is
// set, and activate and reset must still switch the flag.
TEST_F(InstructorTest, ABaseInstructorWithoutAPictureIsAMagentaDisc) {
    auto plain = make<kqcore::games::run::Instructor>(nullptr);
    ASSERT_TRUE(plain->visual);
    EXPECT_DOUBLE_EQ(plain->visual->bounds.width, 40);
    plain->activate(nullptr);
    EXPECT_TRUE(plain->activated);
    plain->reset();
    EXPECT_FALSE(plain->activated);
}
