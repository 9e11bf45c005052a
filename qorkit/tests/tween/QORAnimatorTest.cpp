#include "qorkit/QORAnimator.h"
#include "qorkit/QORObject.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORWorld.h"
#include "qorkit/tween/QORTween.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qorkit;
using tween::QOREasing;
using tween::QORPropertyTween;

namespace {

struct AnimatorTest : ::testing::Test {
    Ref<QORWorld> world = make<QORWorld>();
    Ref<QORObject> obj = make<QORObject>();

    void SetUp() override {
        QORAnimator::_reset();
        world->add(obj.get());
    }
    void TearDown() override {
        QORAnimator::end();
        world->dispose();
    }
    std::vector<QORPropertyTween*> tweens() const {
        std::vector<QORPropertyTween*> out;
        for (auto* t = world->tween->_firstTween; t; t = t->nextTween) out.push_back(t);
        return out;
    }
};

TEST_F(AnimatorTest, SettersRecordInsteadOfAssigning) {
    QORAnimator::start(1);
    obj->setPosition(100, 50);
    obj->set_alpha(1.5);
    obj->setScale(2);
    obj->set_rotation(3);
    QORAnimator::end();
    EXPECT_EQ(obj->get_position().x, 0);
    auto t = tweens();
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0]->property, "x");
    EXPECT_EQ(t[1]->property, "y");
    EXPECT_EQ(t[2]->property, "alpha");
    EXPECT_EQ(t[2]->toValue, 1.5) << "recording does not clamp";
    EXPECT_EQ(t[3]->toValue, 2);
    EXPECT_EQ(t[4]->toValue, 2) << "setScale(2) tweens both axes";
    EXPECT_EQ(t[5]->property, "rotation");
    for (auto* tw : t) EXPECT_EQ(tw->owner, obj.get());

    world->update(1);
    EXPECT_DOUBLE_EQ(obj->get_position().x, 100);
    EXPECT_DOUBLE_EQ(obj->get_scale().y, 2);
    obj->set_alpha(1.5);
    EXPECT_EQ(obj->get_alpha(), 1) << "outside a block alpha is clamped";
}

TEST_F(AnimatorTest, PhaseTiming) {
    QORAnimator::start(1);
    QORAnimator::start(0.5, -1);
    obj->set_alpha(0);
    EXPECT_EQ(tweens().back()->delay, 1);

    QORAnimator::start(1);
    QORAnimator::set_repeatType(QORAnimator::REPEAT_YO_YO);
    EXPECT_EQ(QORAnimator::state().repeatCount, 2);
    QORAnimator::start(0.5, -1);
    obj->set_rotation(1);
    EXPECT_EQ(tweens().back()->delay, 3) << "after a yoyo phase of two cycles";

    QORAnimator::start(2, 0, QOREasing::bounceEaseOut);
    QORAnimator::addPhase();
    EXPECT_EQ(QORAnimator::state()._offset, 2);
    EXPECT_EQ(QORAnimator::state()._duration, 1);
    EXPECT_EQ(QORAnimator::state().easing(0.5), QOREasing::bounceEaseOut(0.5)) << "the easing stays";
    QORAnimator::start(1);
    EXPECT_EQ(QORAnimator::state()._offset, 0) << "start without a start time starts at 0";
}

TEST_F(AnimatorTest, ChainWithThenPutsTheCallbackOnTheLastTween) {
    int done = 0;
    QORObjectAnim(obj->animate(1)).position(100, 0).bounceOut().then(0.5).alpha(0).end([&] { ++done; });
    auto t = tweens();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0]->delay, 0);
    EXPECT_EQ(t[0]->duration, 1);
    EXPECT_EQ(t[1]->onComplete, nullptr);
    EXPECT_EQ(t[2]->property, "alpha");
    EXPECT_EQ(t[2]->delay, 1);
    EXPECT_EQ(t[2]->duration, 0.5);
    EXPECT_DOUBLE_EQ(t[2]->easing(0.25), QOREasing::quadraticEaseInOut(0.25)) << "then() restores the default";
    EXPECT_FALSE(QORAnimator::capturing());
    world->update(1);
    EXPECT_DOUBLE_EQ(obj->get_position().x, 100);
    EXPECT_EQ(done, 0);
    world->update(0.5);
    EXPECT_EQ(obj->get_alpha(), 0);
    EXPECT_EQ(done, 1);
}

TEST_F(AnimatorTest, LaterPositionInTheSameBlockReplacesTheEarlier) {
    QORObjectAnim(obj->animate(1)).position(100, 0).position(-40, 10).end();
    EXPECT_EQ(tweens().size(), 2u);
    world->update(1);
    EXPECT_DOUBLE_EQ(obj->get_position().x, -40);
    EXPECT_DOUBLE_EQ(obj->get_position().y, 10);
}

TEST_F(AnimatorTest, ObjectOutsideAWorldChangesAtOnceAndTheCallbackIsDropped) {
    auto loose = make<QORObject>();
    int done = 0;
    QORObjectAnim(loose->animate(1)).position(7, 8).moveBy(1, 1).end([&] { ++done; });
    EXPECT_EQ(loose->get_position().x, 8);
    EXPECT_TRUE(tweens().empty());
    world->update(2);
    EXPECT_EQ(done, 0);
}

TEST_F(AnimatorTest, RelativeStepsStartFromTheStoredValues) {
    obj->setPosition(10, 0);
    QORObjectAnim(obj->animate(1)).moveBy(5, 0).moveBy(5, 0).end();
    world->update(1);
    EXPECT_DOUBLE_EQ(obj->get_position().x, 15);
}

TEST_F(AnimatorTest, LateEndCannotReachARecycledTween) {
    QORAnimator::start(0.1);
    obj->set_alpha(0);
    world->update(1);  // completes and recycles the block's last tween while the block is open
    int called = 0;
    QORAnimator::end([&] { ++called; });
    // The recycled tween is the next one handed out.
    world->tween->tweenProperty(obj->transform.get(), "rotation", 0, 1, 0.1);
    world->update(1);
    EXPECT_EQ(called, 0);
}

}  // namespace
