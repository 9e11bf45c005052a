// Transforms: lazy local and world matrices, inherited values, tree links and bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "qorkit/geom/QORTransform.h"

using qorkit::Ref;
using qorkit::geom::QORRect;
using qorkit::geom::QORTransform;
using qorkit::geom::QORVector2D;
using Matrix = nme::geom::Matrix;

namespace {
Ref<QORTransform> node() { return Ref<QORTransform>(new QORTransform()); }
void expectMatrix(const Matrix& m, double a, double b, double c, double d, double tx, double ty) {
    EXPECT_NEAR(m.a, a, 1e-9);
    EXPECT_NEAR(m.b, b, 1e-9);
    EXPECT_NEAR(m.c, c, 1e-9);
    EXPECT_NEAR(m.d, d, 1e-9);
    EXPECT_NEAR(m.tx, tx, 1e-9);
    EXPECT_NEAR(m.ty, ty, 1e-9);
}
}  // namespace

TEST(QORTransform, NewTransformIsIdentityAndDirty) {
    auto t = node();
    EXPECT_TRUE(t->get_dirty());
    EXPECT_FALSE(t->get_hasBounds());
    expectMatrix(t->get_transform(), 1, 0, 0, 1, 0, 0);
    expectMatrix(t->get_worldTransform(), 1, 0, 0, 1, 0, 0);
    EXPECT_EQ(t->worldAlpha, 1);
    EXPECT_EQ(t->worldZIndex, 0);
    EXPECT_EQ(t->scrollRatio, 1);
}

TEST(QORTransform, LocalBuildPlacesAnchorOnPosition) {
    struct Case { double ax, sx, rot; bool flip; double px; Matrix want; };
    const Case cases[] = {
        {10, 1, 0, true, 5, Matrix(-1, 0, 0, 1, 15, 0)},
        {0, 2, 0, false, 3, Matrix(2, 0, 0, 2, 3, 0)},
        {1, 1, M_PI / 2, false, 0, Matrix(0, 1, -1, 0, 0, -1)},
    };
    for (const auto& c : cases) {
        auto t = node();
        t->setAnchor(c.ax, 0);
        t->setScale(c.sx, c.sx);
        t->set_rotation(c.rot);
        t->set_flipHorizontal(c.flip);
        t->setPosition(c.px, 0);
        const Matrix& w = c.want;
        expectMatrix(t->get_transform(), w.a, w.b, w.c, w.d, w.tx, w.ty);
    }
}

TEST(QORTransform, InPlaceChangesOfPositionAreNoticedButAnchorIsNot) {
    auto t = node();
    t->get_transform();
    t->get_position().x = 7;
    EXPECT_TRUE(t->get_dirty());
    EXPECT_EQ(t->get_transform().tx, 7);
    t->anchor->x = 3;
    EXPECT_EQ(t->get_transform().tx, 7);
    t->set_dirty(true);
    EXPECT_EQ(t->get_transform().tx, 4);
}

TEST(QORTransform, WorldMatrixAndConversionsThroughParents) {
    auto root = node(), child = node();
    child->set_parent(root.get());
    root->setScale(2, 2);
    root->setPosition(10, 0);
    child->setPosition(5, 5);
    expectMatrix(child->get_worldTransform(), 2, 0, 0, 2, 20, 10);
    QORVector2D p(1, 1);
    auto w = child->localToWorld(p);
    EXPECT_EQ(w->x, 22);
    EXPECT_EQ(w->y, 12);
    child->worldToLocal(*w, *w);  // in place
    EXPECT_NEAR(w->x, 1, 1e-12);
    EXPECT_NEAR(w->y, 1, 1e-12);
    root->set_rotation(0.3);
    auto back = child->worldToLocal(*child->localToWorld(p));
    EXPECT_NEAR(back->x, 1, 1e-9);
    EXPECT_NEAR(back->y, 1, 1e-9);
    root->setScale(0, 0);  // singular: every point maps to (-tx, -ty)
    root->set_rotation(0);
    auto z = child->worldToLocal(QORVector2D(3, 4));
    EXPECT_EQ(z->x, -10);
    EXPECT_EQ(z->y, 0);
}

TEST(QORTransform, InheritedValuesPropagate) {
    auto root = node(), child = node();
    child->set_parent(root.get());
    EXPECT_EQ(root->set_alpha(1.5), 1);
    EXPECT_EQ(child->set_alpha(-2), 0);
    root->set_alpha(0.5);
    child->set_alpha(0.5);
    EXPECT_EQ(child->worldAlpha, 0.25);
    child->set_zIndex(2);
    root->set_zIndex(3);
    EXPECT_EQ(child->worldZIndex, 5);
    child->set_scrollRatio(0);
    EXPECT_EQ(child->scrollRatio, 1);
    root->set_scrollRatio(0);
    EXPECT_EQ(child->scrollRatio, 0);
}

TEST(QORTransform, ChildWalksStopAfterTheNewest3002) {
    auto root = node();
    std::vector<Ref<QORTransform>> kids;
    for (int i = 0; i < 3005; ++i) {
        kids.push_back(node());
        kids.back()->set_parent(root.get());
    }
    root->set_alpha(0.5);
    EXPECT_EQ(kids.back()->worldAlpha, 0.5);  // newest first in the chain
    EXPECT_EQ(kids.front()->worldAlpha, 1);
}

TEST(QORTransform, TreeLinksSurviveReparentingAndDestruction) {
    auto p = node(), q = node(), a = node(), b = node();
    a->set_parent(p.get());
    b->set_parent(p.get());
    EXPECT_EQ(p->_firstChild, b.get());
    a->set_parent(q.get());
    EXPECT_EQ(p->_firstChild, b.get());
    EXPECT_EQ(b->_nextSibling, nullptr);
    EXPECT_EQ(q->_firstChild, a.get());
    q.reset();  // children forget a destroyed parent
    EXPECT_EQ(a->parent, nullptr);
    b.reset();  // and a destroyed child leaves the chain
    EXPECT_FALSE(p->get_hasChildren());
}

TEST(QORTransform, BoundsOfTransformedRects) {
    auto t = node();
    t->setScale(2, 1);
    t->setPosition(3, 4);
    QORRect out;
    QORRect r(0, 0, 10, 20);
    t->getBoundsOfTransfomedRect(r, out);
    EXPECT_TRUE(out.equal(QORRect(3, 4, 20, 20)));
    t->set_flipHorizontal(true);
    t->getBoundsOfTransfomedRect(r, r);  // in place
    EXPECT_EQ(r.width, -20);

    auto b = node();
    EXPECT_TRUE(b->getBoundsRect()->equal(QORRect(0, 0, 0, 0)));
    b->setPosition(10, 10);
    b->setBoundsRectVals(0, 0, 5, 5);
    EXPECT_TRUE(b->getWorldBoundsRect()->equal(QORRect(10, 10, 5, 5)));
    EXPECT_TRUE(b->overlapsRect(15, 15, 1, 1));  // touching counts
    EXPECT_FALSE(b->overlapsRect(15.1, 15, 1, 1));
    auto plain = node();
    EXPECT_TRUE(plain->overlapsRect(0, 0, 0, 0));
    EXPECT_FALSE(b->overlapsOtherTransform(nullptr));
}
