// Object geometry: transform setters and animator recording, bounds in three spaces, fitting and
// anchoring, hit tests and conversions.
#include <gtest/gtest.h>

#include <cmath>

#include "../geom/ExpectRect.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORObject.h"
#include "qorkit/QORWorld.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/display/rendering/QORRenderList.h"
#include "qorkit/sys/flash/Node.h"
#include "qorkit/tween/QORTween.h"

using namespace qorkit;
using geomtest::expectRect;
using geom::QORRect;
using geom::QORVector2D;

namespace {
Ref<RefCounted> box(double x, double y, double w, double h) {
    auto n = make<sys::flash::Node>();
    n->get_graphics().beginFill(0xff0000);
    n->get_graphics().drawRect(x, y, w, h);
    return Ref<RefCounted>(n);
}
// An object without a visual whose one child shows a box in the child's own space.
Ref<QORObject> childBox(QORObject& parent, double x, double y, double w, double h) {
    auto c = make<QORObject>(box(0, 0, w, h));
    c->visual->setAnchorDefault();
    c->setPosition(x, y);
    parent.addObject(c.get());
    return c;
}
}  // namespace

TEST(QORObjectGeometry, SetterRules) {
    auto o = make<QORObject>();
    struct Case { double x, y, wantX, wantY; };
    for (const Case& c : {Case{2, -256, 2, 2}, Case{2, 3, 2, 3}}) {
        o->setScale(c.x, c.y);
        EXPECT_TRUE(o->get_scale().equal(QORVector2D(c.wantX, c.wantY)));
    }
    o->setScale(2);
    EXPECT_TRUE(o->get_scale().equal(QORVector2D(2, 2)));
    EXPECT_EQ(o->set_alpha(1.5), 1);
    EXPECT_EQ(o->set_alpha(-1), 0);

    auto parent = make<QORObject>();
    parent->addObject(o.get());
    o->set_scrollRatio(0.5);
    EXPECT_EQ(o->get_scrollRatio(), 1);

    auto world = make<QORWorld>();
    world->add(parent.get());
    world->renderList->_needsSort = false;
    parent->set_zIndex(0);
    EXPECT_FALSE(world->renderList->_needsSort);
    parent->set_zIndex(4);
    EXPECT_TRUE(world->renderList->_needsSort);
    EXPECT_EQ(o->get_worldZIndex(), 4);
}

TEST(QORObjectGeometry, AnimatorBlockRecordsTweensForObjectsInAWorld) {
    QORAnimator::_reset();
    auto world = make<QORWorld>();
    auto o = make<QORObject>();
    world->add(o.get());
    auto loose = make<QORObject>();
    o->animate(1);
    o->set_alpha(0.25);
    o->setPosition(10, 20);
    o->set_rotation(1);
    loose->setPosition(5, 5);  // in no world: assigned at once
    QORAnimator::end();
    EXPECT_EQ(o->get_alpha(), 1);
    EXPECT_TRUE(o->get_position().equal(QORVector2D(0, 0)));
    EXPECT_EQ(o->get_rotation(), 0);
    EXPECT_TRUE(loose->get_position().equal(QORVector2D(5, 5)));
    EXPECT_NE(world->tween->_firstTween, nullptr);
    for (int i = 0; i < 70; ++i) world->update(1.0 / 60);
    EXPECT_NEAR(o->get_alpha(), 0.25, 1e-9);
    EXPECT_NEAR(o->get_position().x, 10, 1e-9);
    EXPECT_NEAR(o->get_position().y, 20, 1e-9);
    EXPECT_NEAR(o->get_rotation(), 1, 1e-9);
    QORAnimator::_reset();
}

TEST(QORObjectGeometry, BoundsWithoutVisuals) {
    auto o = make<QORObject>();
    o->setPosition(7, 8);
    expectRect(*o->getBoundsLocal(), 0, 0, 0, 0);
    expectRect(*o->getBounds(), 7, 8, 0, 0);
    auto parent = make<QORObject>();
    childBox(*parent, 0, 0, 10, 10);
    childBox(*parent, 20, 20, 10, 10);
    expectRect(*parent->getBoundsLocal(true), 0, 0, 30, 30);
}

TEST(QORObjectGeometry, UnionOfVisualsStartsFromTheFirstVisual) {
    // Two visuals wholly left of x = -1: the union must not reach out to -1.
    auto o = make<QORObject>();
    o->addVisual(box(-50, -50, 10, 10))->setAnchorDefault();
    o->addVisual(box(-30, -50, 5, 5))->setAnchorDefault();
    expectRect(*o->getBoundsLocal(), -50, -50, 25, 10);
    auto single = make<QORObject>();
    single->addVisual(box(-50, -50, 10, 10))->setAnchorDefault();
    single->addObject(make<QORObject>().get());  // a child stops the sharing, so the union path is taken
    expectRect(*single->getBoundsLocal(), -50, -50, 10, 10);
}

TEST(QORObjectGeometry, BoundsThroughTransformsAndSharing) {
    auto o = make<QORObject>(box(0, 0, 100, 50));  // anchor 9: centred
    expectRect(*o->getBoundsLocal(), -50, -25, 100, 50);
    o->setPosition(10, 10);
    o->setScale(2);
    expectRect(*o->getBounds(), -90, -40, 200, 100);
    auto parent = make<QORObject>();
    parent->setPosition(100, 0);
    parent->addObject(o.get());
    expectRect(*o->getBoundsWorld(), 10, -40, 200, 100);
}

TEST(QORObjectGeometry, AnchorAndFit) {
    auto o = make<QORObject>(box(0, 0, 20, 20));  // parent-space bounds (-10, -10, 20, 20)
    o->setPositionAtAnchor(100, 100, 0.5, 0.5);
    EXPECT_TRUE(o->get_position().equal(QORVector2D(100, 100)));
    o->setPositionAtAnchor(0, 0, 0, 0);
    EXPECT_TRUE(o->get_position().equal(QORVector2D(10, 10)));

    struct Case { bool keepAspect; double sx, sy; };
    for (const Case& c : {Case{true, 0.25, 0.25}, Case{false, 0.5, 0.25}}) {
        auto big = make<QORObject>(box(0, 0, 200, 200));
        big->setScaleForSize(100, 50, false, c.keepAspect);
        EXPECT_TRUE(big->get_scale().equal(QORVector2D(c.sx, c.sy))) << c.keepAspect;
    }
    auto empty = make<QORObject>();
    empty->setScaleForSize(100, 50);
    EXPECT_TRUE(empty->get_scale().equal(QORVector2D(1, 1)));
    auto fitted = make<QORObject>(box(0, 0, 200, 100));
    fitted->setPosition(5, 5);
    QORRect r;
    fitted->setScaleForSize(100, 100, false, true, &r);
    expectRect(r, -45, -20, 100, 50);
}

TEST(QORObjectGeometry, HitTests) {
    auto a = make<QORObject>(box(0, 0, 10, 10));
    auto b = make<QORObject>(box(0, 0, 10, 10));
    b->setPosition(10, 0);  // edges touch
    EXPECT_TRUE(a->hitTestObj(b.get()));
    QORRect touching(5, -15, 1, 10);
    EXPECT_TRUE(a->hitTestBounds(&touching));
    QORVector2D off(0, -0.5);
    EXPECT_FALSE(a->hitTestBounds(&touching, false, &off));
    EXPECT_FALSE(a->hitTestBounds(nullptr));

    EXPECT_TRUE(a->hitTest(QORVector2D(1, 1)));
    a->shape = make<QORRect>(100.0, 100.0, 5.0, 5.0);  // local space; the visual is not asked
    EXPECT_FALSE(a->hitTest(QORVector2D(1, 1)));
    EXPECT_TRUE(a->hitTest(QORVector2D(101, 101)));
    EXPECT_TRUE(a->hitTest(QORVector2D(1, 1), true));  // pixel test ignores the shape

    auto parent = make<QORObject>(box(0, 0, 50, 50));
    auto kid = make<QORObject>(box(0, 0, 10, 10));
    parent->addObject(kid.get());
    EXPECT_EQ(parent->getChildUnder(QORVector2D(0, 0)), kid.get());
    EXPECT_EQ(a->distanceTo(*b), 10);
}

TEST(QORObjectGeometry, ConversionsRoundTrip) {
    auto world = make<QORWorld>();
    world->camera->setViewportSize(200, 100);
    world->camera->setPosition(300, 300);
    world->camera->set_zoom(2);
    auto parent = make<QORObject>();
    parent->setPosition(40, 10);
    parent->set_rotation(0.4);
    parent->setScale(1.5, 0.5);
    auto o = make<QORObject>(box(0, 0, 10, 10));
    o->addVisual(box(0, 0, 4, 4));  // two visuals: neither shares the transform
    o->setPosition(3, 4);
    parent->addObject(o.get());
    world->add(parent.get());
    for (bool camera : {false, true}) {
        for (double ratio : {1.0, 0.0}) {
            parent->set_scrollRatio(ratio);
            QORVector2D p(2, -7);
            auto w = o->convertLocalToWorld(p, camera);
            auto back = o->convertWorldToLocal(*w, camera);
            EXPECT_NEAR(back->x, 2, 1e-9) << camera << ratio;
            EXPECT_NEAR(back->y, -7, 1e-9) << camera << ratio;
        }
    }
    auto other = make<QORObject>();
    other->setPosition(-5, 0);
    world->add(other.get());
    auto there = o->convertLocalToOther(QORVector2D(0, 0), *other);
    auto w = o->getWorldPosition();
    EXPECT_NEAR(there->x, w->x + 5, 1e-9);
    EXPECT_NEAR(there->y, w->y, 1e-9);
}

TEST(QORObjectGeometry, ReparentingKeepsPlaceAndSize) {
    auto a = make<QORObject>(), b = make<QORObject>();
    a->setPosition(100, 50);
    a->setScale(2);
    b->setPosition(-20, 10);
    b->setScale(0.5);
    b->set_rotation(0.3);
    auto o = make<QORObject>();
    o->setPosition(5, 5);
    a->addObject(o.get());
    auto before = o->getWorldPosition();
    b->addObject(o.get(), true);
    auto after = o->getWorldPosition();
    EXPECT_NEAR(after->x, before->x, 1e-9);
    EXPECT_NEAR(after->y, before->y, 1e-9);
    EXPECT_NEAR(o->get_scale().x, 4, 1e-9);
    EXPECT_NEAR(o->get_rotation(), -0.3, 1e-12);
}
