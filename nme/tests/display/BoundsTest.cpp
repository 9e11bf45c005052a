// Bounds of drawings (strokes widened by half their thickness, curves by their true extremes) and
// of nested, transformed children; coordinate conversion and hit tests; placement read back from a matrix.
#include "nme/display/Shape.h"
#include "nme/display/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace nme::display;
using nme::geom::Rectangle;
using qorkit::Ref;

namespace {

// The tolerance absorbs rounding from scaling and rotation: the cosine of 90 degrees, for one,
// does not come out as an exact zero in doubles.
void expectRect(const Rectangle& r, const Rectangle& e) {
    EXPECT_NEAR(r.x, e.x, 1e-9);
    EXPECT_NEAR(r.y, e.y, 1e-9);
    EXPECT_NEAR(r.width, e.width, 1e-9);
    EXPECT_NEAR(r.height, e.height, 1e-9);
}

}  // namespace

TEST(Bounds, OwnDrawingIncludesStrokesAndCurveExtremes) {
    struct Case {
        const char* what;
        std::function<void(Graphics&)> draw;
        Rectangle expected;
    };
    // Half the thickness goes on each side: thickness 4 turns a 10x20 rectangle into 14x24
    // starting at -2, while a hairline of thickness 0 adds nothing and keeps height 0. The curve's
    // control point is at y = 10, but at t = 0.5 the curve reaches only 2 * 0.5 * 0.5 * 10 = 5, so
    // its height is 5. With thickness 2 that becomes 5 + 2 = 7.
    const Case cases[] = {
        {"filled rectangle", [](Graphics& g) { g.beginFill(0xFF); g.drawRect(1, 2, 10, 20); }, {1, 2, 10, 20}},
        {"stroked rectangle", [](Graphics& g) { g.lineStyle(4); g.drawRect(0, 0, 10, 20); }, {-2, -2, 14, 24}},
        {"hairline", [](Graphics& g) { g.lineStyle(0); g.moveTo(0, 5); g.lineTo(10, 5); }, {0, 5, 10, 0}},
        {"circle", [](Graphics& g) { g.beginFill(0); g.drawCircle(10, 10, 5); }, {5, 5, 10, 10}},
        {"curve peak", [](Graphics& g) { g.beginFill(0); g.curveTo(5, 10, 10, 0); }, {0, 0, 10, 5}},
        {"stroked curve", [](Graphics& g) { g.lineStyle(2); g.curveTo(5, 10, 10, 0); }, {-1, -1, 12, 7}},
        {"lines off", [](Graphics& g) { g.lineStyle(6); g.lineStyle(); g.beginFill(0); g.drawRect(0, 0, 4, 4); },
         {0, 0, 4, 4}},
        {"nothing", [](Graphics& g) { g.moveTo(50, 50); g.lineTo(60, 60); }, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<Shape> s(new Shape());
        c.draw(s->get_graphics());
        // With the shape itself as the target space, the result is in the coordinates it was drawn
        // in.
        expectRect(s->getBounds(s.get()), c.expected);
    }
}

TEST(Bounds, NestedChildrenAreMappedIntoTheTargetSpace) {
    Ref<Sprite> root(new Sprite()), parent(new Sprite());
    Ref<Shape> child(new Shape());
    root->addChild(parent);
    parent->addChild(child);
    parent->set_x(100);
    // The parent's own square reaches back to its origin, so the union with the child starts at 0.
    // The child alone covers 8..22: -1 * 2 + 10 = 8 and 6 * 2 + 10 = 22.
    parent->get_graphics().beginFill(0);
    parent->get_graphics().drawRect(0, 0, 1, 1);
    child->set_x(10);
    child->set_y(10);
    child->set_scaleX(2);
    child->set_scaleY(2);
    child->get_graphics().lineStyle(2);
    child->get_graphics().drawRect(0, 0, 5, 5);  // stroked: -1..6 locally

    expectRect(parent->getBounds(parent.get()), {0, 0, 22, 22});
    // One level further up only the parent's x is added, so the rectangle moves by 100 and keeps
    // its size.
    expectRect(parent->getBounds(root.get()), {100, 0, 22, 22});
    // The parent's 1x1 square lands at -5..-4.5 in the child's space.
    expectRect(root->getBounds(child.get()), {-5, -5, 11, 11});
    // The width includes the child, so asking for 44 means a scale of 44 / 22 = 2, not 44 times
    // the parent's own 1x1 square.
    EXPECT_DOUBLE_EQ(parent->get_width(), 22);
    parent->set_width(44);
    EXPECT_DOUBLE_EQ(parent->get_scaleX(), 2);
    EXPECT_NEAR(parent->get_width(), 44, 1e-9);

    // The scale goes back to 1 first, so the box is 22 wide again. A quarter turn then maps (x, y)
    // to (100 - y, x): y in 0..22 gives x in 78..100, and x in 0..22 becomes the new y range.
    parent->set_scaleX(1);
    parent->set_rotation(90);
    expectRect(parent->getBounds(root.get()), {78, 0, 22, 22});
}

TEST(Bounds, SizeOfAnObjectWithoutParentIncludesItsOwnScale) {
    Ref<Shape> lone(new Shape());
    lone->get_graphics().beginFill(0);
    lone->get_graphics().drawRect(0, 0, 10, 10);
    lone->set_scaleX(3);
    // Even with no parent the size is measured after the object's own scale: 10 * 3 = 30.
    EXPECT_DOUBLE_EQ(lone->get_width(), 30);
    EXPECT_DOUBLE_EQ(lone->get_height(), 10);
}

TEST(Bounds, ConversionAndHitTestsFollowTheConcatenatedMatrix) {
    Ref<Sprite> root(new Sprite()), ring(new Sprite());
    root->addChild(ring);
    root->set_x(50);
    ring->set_scaleX(2);
    ring->set_scaleY(2);
    Graphics& g = ring->get_graphics();
    g.beginFill(0xFF0000);
    g.drawRect(0, 0, 10, 10);
    g.drawRect(3, 3, 4, 4);  // same fill: an even-odd hole
    g.endFill();

    // The ring's scale applies before the root's offset: 5 * 2 + 50 = 60 and 1 * 2 = 2. The way
    // back undoes them in reverse order.
    auto global = ring->localToGlobal({5, 1});
    EXPECT_DOUBLE_EQ(global.x, 60);
    EXPECT_DOUBLE_EQ(global.y, 2);
    auto back = ring->globalToLocal(global);
    EXPECT_DOUBLE_EQ(back.x, 5);
    EXPECT_DOUBLE_EQ(back.y, 1);

    // The third argument picks the drawn shape over the bounding box. Point (60, 10) is (5, 5) in
    // the ring, inside the 3..7 hole, and (40, 10) is (-5, 5), outside even the box.
    EXPECT_TRUE(ring->hitTestPoint(60, 2, true));
    EXPECT_FALSE(ring->hitTestPoint(60, 10, true));  // in the hole
    EXPECT_TRUE(ring->hitTestPoint(60, 10, false));  // inside the bounds
    EXPECT_FALSE(ring->hitTestPoint(40, 10, false));

    EXPECT_EQ(root->_hitTarget(60, 2), ring.get());
    EXPECT_EQ(root->_hitTarget(60, 10), nullptr);
    // With mouseChildren off, the hit on the ring's drawing still counts but is reported as the
    // root, which draws nothing itself.
    root->set_mouseChildren(false);
    EXPECT_EQ(root->_hitTarget(60, 2), root.get());
    root->set_mouseChildren(true);
    ring->set_visible(false);
    EXPECT_EQ(root->_hitTarget(60, 2), nullptr);
}

TEST(Bounds, AMatrixSetWholeReadsBackAsScaleAndRotation) {
    Ref<Shape> shape(new Shape());
    // Scale 2 by -3 (a mirrored y axis), rotated 30 degrees, at (7, 9).
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    // The columns are (2c, 2s) for x and -3 * (-s, c) = (3s, -3c) for y. The negative determinant
    // has to come back as a negative scaleY, leaving scaleX positive and the rotation at 30.
    shape->get_transform().set_matrix({2 * c, 2 * s, 3 * s, -3 * c, 7, 9});
    EXPECT_NEAR(shape->get_scaleX(), 2, 1e-9);
    EXPECT_NEAR(shape->get_scaleY(), -3, 1e-9);
    EXPECT_NEAR(shape->get_rotation(), 30, 1e-9);

    // Changing one part keeps the others the matrix gave.
    shape->get_transform().set_matrix({0, 2, -2, 0, 1, 1});
    // The matrix reads as scale 2 on both axes turned by 90 degrees. Rebuilt with scaleX 4, b is 4
    // * sin 90 = 4, while c stays at -2 and the translation is kept.
    shape->set_scaleX(4);
    EXPECT_NEAR(shape->get_rotation(), 90, 1e-9);
    EXPECT_NEAR(shape->get_scaleY(), 2, 1e-9);
    const nme::geom::Matrix m = shape->get_transform().get_matrix();
    EXPECT_NEAR(m.b, 4, 1e-9);
    EXPECT_NEAR(m.c, -2, 1e-9);
    EXPECT_NEAR(m.tx, 1, 1e-9);

    shape->get_transform().set_matrix({1, 0, 0, 1, 0, 0});
    // Starting from the identity, b is the sine of the rotation, so -90 gives -1 and shows that
    // the sign of the angle survives.
    shape->set_rotation(-90);
    EXPECT_NEAR(shape->get_scaleX(), 1, 1e-9);
    EXPECT_NEAR(shape->get_transform().get_matrix().b, -1, 1e-9);
}
