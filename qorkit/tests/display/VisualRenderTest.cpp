/*
 * Checks the path from a visual to the screen: its geometry and pixel queries, its place in the
 * render list, the matrices of the context, and the child nodes the display-list context keeps in
 * a container. The list orders visuals by z and then by time of adding; a draw carries that order
 * over to the container, with the letterbox bars on top. After the first draw the list is tied to
 * the context, so removals and node swaps reach the container without another draw. Flushing
 * undoes that tie until the next draw.
 */
#include "qorkit/QORCamera.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/display/rendering/QORContext.h"
#include "qorkit/display/rendering/QORRenderList.h"
#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/sys/flash/DisplayListContext.h"
#include "qorkit/sys/flash/Node.h"

#include <gtest/gtest.h>

using namespace qorkit;
using namespace qorkit::display;
using namespace qorkit::display::rendering;
using qorkit::sys::flash::Bitmap;
using qorkit::sys::flash::DisplayListContext;
using qorkit::sys::flash::Node;

namespace {

void expectRect(const geom::QORRect& r, double x, double y, double w, double h, const char* what = "") {
    EXPECT_DOUBLE_EQ(r.x, x) << what;
    EXPECT_DOUBLE_EQ(r.y, y) << what;
    EXPECT_DOUBLE_EQ(r.width, w) << what;
    EXPECT_DOUBLE_EQ(r.height, h) << what;
}

// A drawing node with a w × h rectangle at the origin.
Ref<Node> drawing(double w, double h) {
    Ref<Node> n = make<Node>();
    n->get_graphics().beginFill(0xFF0000);
    n->get_graphics().drawRect(0, 0, w, h);
    n->get_graphics().endFill();
    return n;
}

// Walks the list with the iterator it returns by reference, so order reflects the links as they
// stand and does not sort.
std::vector<QORVisual*> order(QORRenderList& list) {
    std::vector<QORVisual*> out;
    for (auto& it = list.iterator(); it.hasNext();) out.push_back(it.next());
    return out;
}

}  // namespace

TEST(QORVisual, AnchorsScaleAndSize) {
    Ref<Bitmap> bmp = make<Bitmap>(100, 50);
    Ref<QORVisual> v = make<QORVisual>(Ref<RefCounted>(bmp));
    EXPECT_EQ(v->anchor, 9);
    // Anchor 9 is the centre: half of 100 × 50 lies left of and above the origin.
    expectRect(v->bounds, -50, -25, 100, 50, "centre");
    v->setAnchorDefault();
    expectRect(v->bounds, 0, 0, 100, 50, "origin");
    // The arguments are fractions of the asset size, so (1, 1) is the corner (100, 50). Setting
    // them by hand changes the anchor code to 10.
    v->setAnchor(1, 1);
    EXPECT_EQ(v->anchor, 10);
    expectRect(v->bounds, -100, -50, 100, 50, "custom");
    v->set_anchor(9);
    v->setScale(2, 2);
    expectRect(v->bounds, -100, -50, 200, 100, "scaled");
    EXPECT_EQ(v->get_scaleFactor(), 2);
    // Keeping the ratio uses the smaller of 50/100 and 50/50 for both axes. Without it each axis
    // gets its own, so y becomes 1. Both are measured on the unscaled asset, not on the 200 × 100
    // it covers now.
    v->setSize(50, 50, true);
    EXPECT_EQ(v->_transform->get_scale().x, 0.5);
    EXPECT_EQ(v->_transform->get_scale().y, 0.5);
    v->setSize(50, 50);
    EXPECT_EQ(v->_transform->get_scale().y, 1);

    // Same asset again does nothing; a second bitmap reuses the node.
    Ref<Node> node = v->node;
    v->setAsset(Ref<RefCounted>(bmp));
    v->setAsset(make<Bitmap>(10, 10));
    EXPECT_EQ(v->node, node);
    // assetBounds leaves out scale and anchor, so it is 10 × 10 although the visual is still
    // scaled by 0.5 in x.
    expectRect(v->assetBounds, 0, 0, 10, 10, "second bitmap");

    Ref<QORVisual> empty = make<QORVisual>();
    empty->set_anchor(3);
    EXPECT_EQ(empty->anchor, 3);
    EXPECT_FALSE(empty->node);
    expectRect(empty->bounds, 0, 0, 0, 0);
    EXPECT_FALSE(empty->hitTest(geom::QORVector2D(0, 0)));
    EXPECT_EQ(empty->getPixel(0, 0), 0u);
    // With no asset there is no size to divide by, so the scale stays 1.
    empty->setSize(10, 10);
    EXPECT_EQ(empty->_transform->get_scale().x, 1);
}

TEST(QORVisual, PixelsAndTint) {
    Ref<Bitmap> bmp = make<Bitmap>(4, 4, true, 0x00000000);
    bmp->data()->setPixel32(1, 1, 0xFF00FF00);
    Ref<QORVisual> v = make<QORVisual>(Ref<RefCounted>(bmp));
    // Fractions are cut off, so (1.5, 1.9) reads pixel (1, 1), the one opaque pixel.
    EXPECT_TRUE(v->pixelHitTest(geom::QORVector2D(1.5, 1.9)));
    EXPECT_FALSE(v->pixelHitTest(geom::QORVector2D(2, 2)));
    EXPECT_EQ(v->getPixel(1, 1), 0xFF00FF00u);
    // x 4 is just past the last column of a 4-pixel bitmap and reads as 0 instead of failing.
    EXPECT_EQ(v->getPixel(4, 0), 0u);
    // Anchor 9 centres the 4 × 4 bitmap on the origin: world (-0.5, -0.5) is asset pixel (1, 1).
    EXPECT_TRUE(v->hitTest(geom::QORVector2D(-0.5, -0.5), true));
    // This point is asset position (2.5, 2.5), a transparent pixel: inside the box, but a miss
    // once pixels are asked for.
    EXPECT_FALSE(v->hitTest(geom::QORVector2D(0.5, 0.5), true));
    EXPECT_TRUE(v->hitTest(geom::QORVector2D(0.5, 0.5)));

    Ref<QORVisual> d = make<QORVisual>(Ref<RefCounted>(drawing(10, 10)));
    // The drawing is filled red yet reads as opaque black: for such a node the value tells that
    // something is there, not its colour.
    EXPECT_EQ(d->getPixel(5, 5), 0xFF000000u);
    EXPECT_TRUE(d->pixelHitTest(geom::QORVector2D(5, 5)));

    // A tint given before the asset reaches the node when the asset arrives.
    Ref<QORVisual> tinted = make<QORVisual>();
    tinted->setColor(1, 0, 0, 1);
    tinted->setAsset(Ref<RefCounted>(drawing(4, 4)));
    // The tint replaces the asset's colours: its own green is multiplied by 0, and red gets 1 ×
    // 255 added.
    EXPECT_DOUBLE_EQ(tinted->node->get_transform().get_colorTransform().redOffset, 255);
    EXPECT_DOUBLE_EQ(tinted->node->get_transform().get_colorTransform().greenMultiplier, 0);
}

TEST(QORRenderList, OrderSortIterationAndPool) {
    QORRenderList list;
    // The list is given raw pointers, so these references keep the visuals alive while it is used.
    std::vector<Ref<QORVisual>> v;
    for (int z : {0, 1, 0}) {
        v.push_back(make<QORVisual>(Ref<RefCounted>(drawing(1, 1))));
        v.back()->_transform->set_zIndex(z);
        EXPECT_TRUE(list.add(v.back().get()));
    }
    EXPECT_FALSE(list.add(v[0].get()));
    EXPECT_FALSE(list.add(nullptr));
    // Adding already inserts by z: the third visual, z 0, goes behind the first and ahead of z 1
    // with no sort.
    EXPECT_EQ(order(list), (std::vector<QORVisual*>{v[0].get(), v[2].get(), v[1].get()}));
    // Changing z on the transform does not flag this list, so needsSort must be called before sort
    // has any effect.
    v[1]->_transform->set_zIndex(-1);
    list.sort();  // not flagged: stale order stays
    EXPECT_EQ(order(list)[0], v[0].get());
    list.needsSort().sort();
    EXPECT_EQ(order(list), (std::vector<QORVisual*>{v[1].get(), v[0].get(), v[2].get()}));
    // Sorting relinks the nodes, and the tail has to end up on the third and last one.
    EXPECT_EQ(list._tail, list._head->next->next);

    // indexOf tells membership, not position: this visual is last in the list and still gives 0.
    EXPECT_EQ(list.indexOf(v[2].get()), 0);
    Ref<QORVisual> outsider = make<QORVisual>();
    EXPECT_EQ(list.indexOf(outsider.get()), -1);

    QORRenderListIterator& it = list.iterator();
    it.next();
    // v[0] is the visual the iterator would return next. Removing it ends the walk, although v[2]
    // is still in the list.
    list.remove(v[0].get());
    EXPECT_FALSE(it.hasNext());
    EXPECT_EQ(list.get_length(), 2);
    list.remove(outsider.get());
    EXPECT_EQ(list.get_length(), 2);

    // Many visuals of equal z keep the order of adding through a sort.
    QORRenderList big;
    std::vector<Ref<QORVisual>> many;
    const int before = QORRenderList::NODES().size;
    for (int i = 0; i < 201; ++i) {
        many.push_back(make<QORVisual>());
        many.back()->_transform->set_zIndex(i % 3);
        big.add(many.back().get());
    }
    // The node pool is static and may have been grown by earlier lists, so only a lower bound can
    // be checked.
    EXPECT_GE(QORRenderList::NODES().size, std::max(before, 210));
    big.needsSort().sort();
    int lastZ = -1, lastIndex = -1;
    std::map<QORVisual*, int> indexOf;
    for (int i = 0; i < 201; ++i) indexOf[many[i].get()] = i;
    for (QORVisual* x : order(big)) {
        const int z = x->get_worldZIndex();
        EXPECT_GE(z, lastZ);
        // Adding order counts only within one z. The z 0 group ends at index 198 and the z 1 group
        // starts again at 1.
        if (z == lastZ) {
            EXPECT_GT(indexOf[x], lastIndex);
        }
        lastZ = z;
        lastIndex = indexOf[x];
    }
    big.clear();
    EXPECT_EQ(big.get_length(), 0);
    EXPECT_FALSE(big._head);
}

TEST(QORContext, DisplayTransformsByScaleMode) {
    // Records the bar sizes in the order they are passed, y before x, so the number of calls also
    // shows how often the matrix was rebuilt.
    struct LetterBoxing : QORContext {
        void updateLetterBoxing(double y, double x) override { calls.push_back({y, x}); }
        std::vector<std::pair<double, double>> calls;
    };
    struct Case {
        int mode;
        double s, tx, ty;
        double inverseA, inverseTx, inverseTy;
        bool bars;
    };
    // The surface offers 2000/1000 = 2 across and 1000/800 = 1.25 down. Modes 0 and 2 take the
    // smaller and centre the rest: (2000 - 1250) / 2 = 375. Mode 1, and the unknown 7, take the
    // larger and crop: (1000 - 1600) / 2 = -300. The inverse offset is the negated offset over the
    // scale, -375 / 1.25 = -300.
    const Case cases[] = {
        {0, 1.25, 375, 0, 0.8, -300, 0, false},
        {1, 2, 0, -300, 0.5, 0, 150, false},
        {2, 1.25, 375, 0, 0.8, -300, 0, true},
        {7, 2, 0, -300, 0.5, 0, 150, false},
    };
    for (const Case& c : cases) {
        Ref<QORCamera> cam = make<QORCamera>(1000, 800);
        cam->viewportScaleMode = c.mode;
        LetterBoxing ctx;
        ctx.resize(2000, 1000);
        ctx.updateDisplayMatrix(*cam);
        EXPECT_DOUBLE_EQ(ctx.displayTransform.a, c.s) << c.mode;
        EXPECT_DOUBLE_EQ(ctx.displayTransform.d, c.s) << c.mode;
        EXPECT_DOUBLE_EQ(ctx.displayTransform.tx, c.tx) << c.mode;
        EXPECT_DOUBLE_EQ(ctx.displayTransform.ty, c.ty) << c.mode;
        EXPECT_DOUBLE_EQ(ctx.inverseDisplayTransform.a, c.inverseA) << c.mode;
        EXPECT_DOUBLE_EQ(ctx.inverseDisplayTransform.tx, c.inverseTx) << c.mode;
        EXPECT_DOUBLE_EQ(ctx.inverseDisplayTransform.ty, c.inverseTy) << c.mode;
        EXPECT_EQ(ctx.calls.size(), c.bars ? 1u : 0u) << c.mode;
        if (c.bars) {
            EXPECT_EQ(ctx.calls[0], (std::pair<double, double>{0, 375}));
        }
        // Nothing changed: nothing rebuilt; a resize rebuilds.
        ctx.updateDisplayMatrix(*cam);
        EXPECT_EQ(ctx.calls.size(), c.bars ? 1u : 0u);
        ctx.resize(1000, 800);
        ctx.updateDisplayMatrix(*cam);
        EXPECT_DOUBLE_EQ(ctx.displayTransform.a, 1);
        EXPECT_DOUBLE_EQ(ctx.displayTransform.tx, 0);

        ctx.resize(2000, 1000);
        geom::QORVector2D p(123, 456), back;
        // Going to the viewport and back must return the same point in each mode, whether the
        // offset is positive or negative.
        ctx.viewportToContext(*ctx.contextToViewport(p, cam.get()), back, cam.get());
        EXPECT_NEAR(back.x, 123, 1e-9);
        EXPECT_NEAR(back.y, 456, 1e-9);
    }
}

TEST(QORContext, ParallaxHalvesTheDistanceFromTheCentre) {
    QORContext ctx;
    nme::geom::Matrix display, camera;
    nme::geom::Matrix world(1, 0, 0, 1, 700, 300);  // 200 right of the centre of a 1000 × 600 viewport
    geom::QORVector2D anchor;
    EXPECT_DOUBLE_EQ(ctx.getScreenTransform(display, camera, world, anchor, 1, 500, 300).tx, 700);
    // Half the distance from the centre is left: 500 + 0.5 × 200 = 600.
    EXPECT_DOUBLE_EQ(ctx.getScreenTransform(display, camera, world, anchor, 0.5, 500, 300).tx, 600);
    nme::geom::Matrix panned(1, 0, 0, 1, -1000, 0);
    // At factor 0 the camera's pan is ignored: the result is neither 700 - 1000 = -300 nor the
    // centre 500, but the plain world position.
    EXPECT_DOUBLE_EQ(ctx.getScreenTransform(display, panned, world, anchor, 0, 500, 300).tx, 700);
}

TEST(DisplayListContext, MirrorsTheListInTheContainer) {
    // The context gets a raw pointer to the container, so the container is declared first and
    // destroyed last.
    Ref<nme::display::Sprite> root = make<nme::display::Sprite>();
    Ref<DisplayListContext> ctx = make<DisplayListContext>(root.get());
    ctx->resize(2000, 1000);
    Ref<QORCamera> cam = make<QORCamera>(1000, 800);
    cam->viewportScaleMode = 2;
    Ref<QORRenderList> list = make<QORRenderList>();
    std::vector<Ref<QORVisual>> v;
    for (int z : {0, 2, 1}) {
        v.push_back(make<QORVisual>(Ref<RefCounted>(drawing(10, 10))));
        v.back()->_transform->set_zIndex(z);
        list->add(v.back().get());
    }
    ctx->draw(*list, *cam, 0xFF336699);
    // Three visuals in z order, plus the bars that scale mode 2 brings.
    ASSERT_EQ(root->get_numChildren(), 4);
    EXPECT_EQ(root->getChildAt(0), v[0]->node.get());
    EXPECT_EQ(root->getChildAt(1), v[2]->node.get());
    EXPECT_EQ(root->getChildAt(2), v[1]->node.get());
    EXPECT_EQ(root->getChildAt(3), ctx->_bars.get());
    EXPECT_EQ(ctx->frameVisualCount, 3);
    geom::QORRect bars;
    ctx->_bars->getGeomBounds(bars);
    expectRect(bars, 0, 0, 2000, 1000, "bars span the surface");

    // An added visual lands at its z place by the next draw; an asset change keeps the place and
    // matrix.
    Ref<QORVisual> late = make<QORVisual>(Ref<RefCounted>(drawing(5, 5)));
    late->_transform->set_zIndex(1);
    list->add(late.get());
    ctx->draw(*list, *cam, 0xFF336699);
    // The late visual shares z 1 with v[2] and was added after it, so it comes next, ahead of z 2.
    EXPECT_EQ(root->getChildAt(2), late->node.get());
    EXPECT_EQ(root->getChildAt(4), ctx->_bars.get());
    // The matrix is copied before the swap, to compare the replacement with the place the old node
    // had.
    const nme::geom::Matrix placed = late->node->get_transform().get_matrix();
    Ref<Node> replacement = drawing(3, 3);
    list->swapNodes(late->node.get(), replacement.get());
    EXPECT_EQ(root->getChildAt(2), replacement.get());
    EXPECT_EQ(replacement->get_transform().get_matrix(), placed);

    list->remove(v[0].get());
    // The node leaves the container at once, so a second removal through the context finds nothing
    // and returns false.
    EXPECT_EQ(root->getChildAt(0), v[2]->node.get());
    EXPECT_FALSE(ctx->remove(v[0]->node.get()));

    // Flushing takes out the visuals and bars, leaves just the clear overlay and unties the list,
    // which keeps its visuals. The next draw drops the overlay and puts the nodes back.
    ctx->flush();
    EXPECT_EQ(root->get_numChildren(), 1);
    EXPECT_EQ(root->getChildAt(0), ctx->_clearOverlay.get());
    EXPECT_EQ(list->_domContext, nullptr);
    ctx->draw(*list, *cam, 0xFF336699);
    EXPECT_FALSE(ctx->_clearOverlay);
    EXPECT_EQ(root->get_numChildren(), list->get_length() + 1);
    // The bars come back, in place, with the same camera after a flush.
    ctx->_bars->getGeomBounds(bars);
    expectRect(bars, 0, 0, 2000, 1000, "bars after flush");
    EXPECT_EQ(ctx->_bars->get_x(), 0);
    EXPECT_EQ(root->getChildAt(root->get_numChildren() - 1), ctx->_bars.get());

    // With culling, a visual far outside the camera's view is hidden and not counted.
    ctx->culling = true;
    // The transform is given a 10 × 10 bounds rectangle before the move, so there is an extent to
    // compare with the view.
    v[1]->_transform->setBoundsRectVals(0, 0, 10, 10);
    v[1]->_transform->setPosition(50000, 50000);
    ctx->draw(*list, *cam, 0xFF336699);
    EXPECT_FALSE(v[1]->node->get_visible());
    // Culling hides the node but leaves the visual in the list, so only the frame's count drops by
    // one.
    EXPECT_EQ(ctx->frameVisualCount, list->get_length() - 1);
}
