// Matrix inversion (regular and singular), composition order and point mapping; colour-transform
// concatenation and its colour property.
#include "nme/geom/ColorTransform.h"
#include "nme/geom/Matrix.h"

#include <gtest/gtest.h>

#include <numbers>

using nme::geom::ColorTransform;
using nme::geom::Matrix;
using nme::geom::Point;

namespace {

// Compares with a tolerance because sines, cosines and divisions leave tiny residues where the
// exact answer is 0 or 1.
void expectMatrix(const Matrix& m, const Matrix& e) {
    EXPECT_NEAR(m.a, e.a, 1e-12);
    EXPECT_NEAR(m.b, e.b, 1e-12);
    EXPECT_NEAR(m.c, e.c, 1e-12);
    EXPECT_NEAR(m.d, e.d, 1e-12);
    EXPECT_NEAR(m.tx, e.tx, 1e-12);
    EXPECT_NEAR(m.ty, e.ty, 1e-12);
}

}  // namespace

TEST(Matrix, InvertUndoesRegularMatrices) {
    const Matrix cases[] = {
        {1, 0, 0, 1, 10, -5},       // translation
        {2, 0, 0, 0.5, 3, 4},       // scale
        {0, 1, -1, 0, 7, 0},        // quarter turn
        {1.5, 0.3, -0.7, 2, -8, 9}, // general
    };
    for (const Matrix& m : cases) {
        Matrix inv = m;
        inv.invert();
        Point p{3.25, -1.5};
        // Maps the point forward and then back. The concatenation below checks the same thing on
        // whole matrices: m followed by its inverse must be the identity.
        Point back = inv.transformPoint(m.transformPoint(p));
        EXPECT_NEAR(back.x, p.x, 1e-12);
        EXPECT_NEAR(back.y, p.y, 1e-12);
        Matrix both = m;
        both.concat(inv);
        expectMatrix(both, Matrix());
    }
}

TEST(Matrix, SingularInvertsToZeroLinearPartAndNegatedTranslation) {
    // Each has determinant a*d - b*c = 0: a zero matrix, one that flattens x, and one with
    // proportional rows, 2*2 - 4*1 = 0.
    const Matrix cases[] = {{0, 0, 0, 0, 5, -7}, {0, 0, 0, 1, 5, -7}, {2, 4, 1, 2, 5, -7}};
    for (Matrix m : cases) {
        m.invert();
        expectMatrix(m, Matrix(0, 0, 0, 0, -5, 7));
        // With a zero linear part the input no longer matters, so (100, 200) lands on the
        // translation itself.
        Point p = m.transformPoint({100, 200});
        EXPECT_EQ(p.x, -5);
        EXPECT_EQ(p.y, 7);
    }
}

TEST(Matrix, StepsApplyAfterTheExistingTransform) {
    Matrix m;
    m.translate(10, 0);
    m.rotate(std::numbers::pi / 2);  // (x, y) -> (-y, x), applied after the translation
    m.scale(2, 3);
    // (1, 0) moves to (11, 0), turns to (0, 11) and scales to (0, 33). Applying the steps in
    // reverse order would give a different point.
    Point p = m.transformPoint({1, 0});
    EXPECT_NEAR(p.x, 0, 1e-12);
    EXPECT_NEAR(p.y, 33, 1e-12);

    Matrix first(1, 0, 0, 1, 5, 0), second(2, 0, 0, 2, 0, 0);
    // `first` acts before `second`: x becomes x + 5, then 2x + 10, so its translation is doubled
    // too.
    first.concat(second);
    expectMatrix(first, Matrix(2, 0, 0, 2, 10, 0));

    Matrix box;
    // The box turns first, then scales, then moves: (x, y) becomes (-y, x), then (-2y, 3x).
    // Scaling before turning would give b = 2 and c = -3 instead.
    box.createBox(2, 3, std::numbers::pi / 2, 4, 5);
    expectMatrix(box, Matrix(0, 3, -2, 0, 4, 5));
}

TEST(Matrix, TransformRectGivesAxisAlignedBoundsOfTheCorners) {
    Matrix m;
    m.rotate(std::numbers::pi / 4);
    auto r = m.transformRect({0, 0, 10, 10});
    // The turned corners are (0, 0), (7.07, 7.07), (0, 14.14) and (-7.07, 7.07), so the box starts
    // at x = -7.07 and is 14.14 wide and high.
    EXPECT_NEAR(r.x, -10 / std::numbers::sqrt2, 1e-9);
    EXPECT_NEAR(r.width, 20 / std::numbers::sqrt2, 1e-9);
    EXPECT_NEAR(r.y, 0, 1e-9);
    EXPECT_NEAR(r.height, 20 / std::numbers::sqrt2, 1e-9);
}

TEST(ColorTransform, ConcatAppliesTheSecondAfterThisOne) {
    ColorTransform child(0.5, 1, 1, 0.5, 20, 0, 0, 10);
    ColorTransform parent(2, 0.5, 1, 0.8, 10, 40, 0, 0);
    child.concat(parent);
    // red: (c·0.5 + 20)·2 + 10; alpha: (a·0.5 + 10)·0.8.
    EXPECT_DOUBLE_EQ(child.redMultiplier, 1);
    // The child's offset passes through the parent's multiplier before the parent's own is added:
    // 20 * 2 + 10 = 50.
    EXPECT_DOUBLE_EQ(child.redOffset, 50);
    EXPECT_DOUBLE_EQ(child.greenMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(child.greenOffset, 40);
    EXPECT_DOUBLE_EQ(child.alphaMultiplier, 0.4);
    EXPECT_DOUBLE_EQ(child.alphaOffset, 8);
    EXPECT_FALSE(child.isIdentity());
}

TEST(ColorTransform, ColorSetsOffsetsAndClearsMultipliers) {
    ColorTransform ct;
    ct.set_color(0x12AB34);
    // Zero multipliers discard the original colour and leave the offsets as the result. Alpha
    // keeps its multiplier of 1, so the shape's transparency survives.
    EXPECT_EQ(ct.redMultiplier, 0);
    EXPECT_EQ(ct.redOffset, 0x12);
    EXPECT_EQ(ct.greenOffset, 0xAB);
    EXPECT_EQ(ct.blueOffset, 0x34);
    EXPECT_EQ(ct.alphaMultiplier, 1);
    EXPECT_EQ(ct.get_color(), 0x12AB34u);
}
