// The indexed render list against a plain model of its order rules, under random adds, removals and
// z changes, with one visual in two lists at once, with an overlay fixed to the screen, and mirrored
// into a display-list container (also with one node several visuals show).
#include "qorkit/QORCamera.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/display/rendering/QORRenderList.h"
#include "qorkit/sys/flash/DisplayListContext.h"
#include "qorkit/sys/flash/Node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace qorkit;
using namespace qorkit::display;
using namespace qorkit::display::rendering;

namespace {

std::vector<QORVisual*> order(QORRenderList& list) {
    std::vector<QORVisual*> out;
    for (auto& it = list.iterator(); it.hasNext();) out.push_back(it.next());
    return out;
}

// The order rules written as plainly as possible: insert before the first visual of greater z, and
// a stable sort by z.
struct Model {
    std::vector<QORVisual*> items;
    void add(QORVisual* v) {
        auto at = std::find_if(items.begin(), items.end(),
                               [&](QORVisual* o) { return o->get_worldZIndex() > v->get_worldZIndex(); });
        items.insert(at, v);
    }
    void remove(QORVisual* v) { items.erase(std::find(items.begin(), items.end(), v)); }
    void sort() {
        std::stable_sort(items.begin(), items.end(),
                         [](QORVisual* a, QORVisual* b) { return a->get_worldZIndex() < b->get_worldZIndex(); });
    }
};

std::vector<nme::display::DisplayObject*> nodes(QORRenderList& list) {
    std::vector<nme::display::DisplayObject*> out;
    for (auto& it = list.iterator(); it.hasNext();) out.push_back(it.next()->node.get());
    return out;
}

std::vector<nme::display::DisplayObject*> children(const nme::display::DisplayObjectContainer& c) {
    std::vector<nme::display::DisplayObject*> out;
    for (const auto& child : c._childList()) out.push_back(child.get());
    return out;
}

Ref<sys::flash::Node> drawing() {
    Ref<sys::flash::Node> n = make<sys::flash::Node>();
    n->get_graphics().beginFill(0xFF0000);
    n->get_graphics().drawRect(0, 0, 8, 8);
    n->get_graphics().endFill();
    return n;
}

bool linksAgree(QORRenderList& list) {
    QORRenderListNode* prev = nullptr;
    for (QORRenderListNode* at = list._head; at; prev = at, at = at->next)
        if (at->prev != prev) return false;
    return list._tail == prev;
}

}  // namespace

TEST(QORRenderList, MatchesThePlainOrderRulesUnderRandomChanges) {
    std::mt19937 rng(1234);
    QORRenderList list;
    Model model;
    std::vector<Ref<QORVisual>> pool;
    for (int i = 0; i < 300; ++i) pool.push_back(make<QORVisual>());
    std::vector<bool> in(pool.size(), false);
    for (int step = 0; step < 4000; ++step) {
        const std::size_t i = rng() % pool.size();
        QORVisual* v = pool[i].get();
        switch (rng() % 5) {
            case 0:
            case 1:
                if (in[i]) break;
                v->_transform->set_zIndex(int(rng() % 7) - 3);
                EXPECT_TRUE(list.add(v));
                model.add(v);
                in[i] = true;
                break;
            case 2:
                list.remove(v);
                if (in[i]) model.remove(v);
                in[i] = false;
                break;
            case 3:
                // A z change flags the list; the model sorts at the same moment as the list.
                v->_transform->set_zIndex(int(rng() % 7) - 3);
                list.needsSort().sort();
                model.sort();
                break;
            default:
                EXPECT_EQ(list.add(v), !in[i]) << "a member is refused";
                if (!in[i]) {
                    model.add(v);
                    in[i] = true;
                }
                break;
        }
        ASSERT_EQ(order(list), model.items) << "step " << step;
        ASSERT_EQ(list.get_length(), int(model.items.size()));
        ASSERT_TRUE(linksAgree(list));
    }
    list.clear();
    EXPECT_EQ(list._head, nullptr);
    for (auto& v : pool) EXPECT_EQ(v->_renderNode, nullptr);
}

TEST(QORRenderList, AnOverlayFixedToTheScreenDrawsAboveAllThatMovesWithTheCamera) {
    struct Case { const char* name; int z; double scrollRatio; };
    // In the order they draw with the overlay from z 9997: by z below it, the overlay after.
    const Case cases[] = {{"fixed backdrop", -1000, 0}, {"ground", 0, 1},          {"fixed below the overlay", 9996, 0},
                          {"foreground", 10000, 4},    {"far foreground", 20000, 1}, {"HUD's deepest part", 9997, 0},
                          {"HUD", 10000, 0},           {"fade", 2147483647, 0}};
    QORRenderList list;
    list.overlayZ = 9997;
    std::vector<Ref<QORVisual>> visuals;
    for (const Case& c : cases) {
        visuals.push_back(make<QORVisual>());
        visuals.back()->_transform->set_zIndex(c.z);
        visuals.back()->_transform->set_scrollRatio(c.scrollRatio);
    }
    std::vector<QORVisual*> expected;
    for (const auto& v : visuals) expected.push_back(v.get());
    for (std::size_t i : {6, 3, 7, 0, 4, 1, 5, 2}) ASSERT_TRUE(list.add(visuals[i].get()));
    EXPECT_EQ(order(list), expected) << "as added";
    list.needsSort().sort();
    EXPECT_EQ(order(list), expected) << "sorted";
    // Fixed to the screen, the foreground joins the overlay.
    visuals[3]->_transform->set_scrollRatio(0);
    list.needsSort().sort();
    const std::vector<QORVisual*> now = order(list);
    EXPECT_EQ(now[3], visuals[4].get()) << "the far foreground ends what moves";
    EXPECT_EQ(now[5], visuals[3].get()) << "above the HUD's deepest part, at the HUD's z";
    list.clear();
}

TEST(QORRenderList, OneVisualInTwoListsIsFoundInBoth) {
    QORRenderList first, second;
    Ref<QORVisual> shared = make<QORVisual>();
    Ref<QORVisual> other = make<QORVisual>();
    ASSERT_TRUE(first.add(shared.get()));
    ASSERT_TRUE(first.add(other.get()));
    ASSERT_TRUE(second.add(shared.get()));  // the visual now points at its node in `second`
    EXPECT_FALSE(first.add(shared.get()));
    EXPECT_EQ(first.indexOf(shared.get()), 0);
    second.remove(shared.get());
    EXPECT_EQ(second.indexOf(shared.get()), -1);
    EXPECT_EQ(first.indexOf(shared.get()), 0);
    first.remove(shared.get());
    EXPECT_EQ(first.indexOf(shared.get()), -1);
    EXPECT_EQ(order(first), std::vector<QORVisual*>{other.get()});
    EXPECT_EQ(shared->refCount(), 1) << "every list let go of the visual";
}

TEST(QORRenderList, MirroredContainerHoldsTheListInOrderAfterEveryDraw) {
    // Removals leave the container at once (no parent, no stage) while several changes pile up
    // between draws, so holes left in the child list meet later adds, swaps and re-orderings.
    std::mt19937 rng(26);
    Ref<nme::display::Sprite> root = make<nme::display::Sprite>();
    Ref<sys::flash::DisplayListContext> ctx = make<sys::flash::DisplayListContext>(root.get());
    ctx->resize(800, 600);
    Ref<QORCamera> camera = make<QORCamera>(800, 600);
    Ref<QORRenderList> list = make<QORRenderList>();
    std::vector<Ref<QORVisual>> pool;
    for (int i = 0; i < 120; ++i) pool.push_back(make<QORVisual>(Ref<RefCounted>(drawing())));
    std::vector<bool> in(pool.size(), false);
    ctx->draw(*list, *camera, 0xFF000000);
    for (int step = 0; step < 3000; ++step) {
        const std::size_t i = rng() % pool.size();
        QORVisual* v = pool[i].get();
        switch (rng() % 6) {
            case 0:
            case 1:
            case 2:
                v->_transform->set_zIndex(int(rng() % 5));
                in[i] = list->add(v) || in[i];
                break;
            case 3:
            case 4:
                list->remove(v);
                in[i] = false;
                ASSERT_EQ(v->node->get_parent(), nullptr) << "step " << step;
                break;
            default:
                if (rng() % 2) {
                    v->_transform->set_zIndex(int(rng() % 5));
                    list->needsSort().sort();
                } else if (in[i]) {
                    Ref<sys::flash::Node> old = v->node;
                    v->node = drawing();
                    list->swapNodes(old.get(), v->node.get());
                    ASSERT_EQ(old->get_parent(), nullptr);
                }
                break;
        }
        ASSERT_EQ(root->get_numChildren(), list->get_length() + 1) << "step " << step;
        if (rng() % 4) continue;
        ctx->draw(*list, *camera, 0xFF000000);
        std::vector<nme::display::DisplayObject*> expected = nodes(*list);
        expected.push_back(ctx->_bars.get());
        ASSERT_EQ(children(*root), expected) << "step " << step;
        for (std::size_t k = 0; k < pool.size(); ++k)
            ASSERT_EQ(pool[k]->node->get_parent() == root.get(), bool(in[k])) << "step " << step;
    }
    list->clear();
    EXPECT_EQ(children(*root), std::vector<nme::display::DisplayObject*>{ctx->_bars.get()});
}

TEST(QORRenderList, APictureSeveralVisualsShowIsMirroredOnceAndLeavesAtAFlush) {
    // One cached picture (an SVG drawing, say) shown by three visuals; the visual added after the
    // first draw makes the next one re-order the container, which once held the picture thrice and
    // then spun in the flush, unable to take out the copies.
    Ref<nme::display::Sprite> root = make<nme::display::Sprite>();
    Ref<sys::flash::DisplayListContext> ctx = make<sys::flash::DisplayListContext>(root.get());
    Ref<QORCamera> camera = make<QORCamera>(800, 600);
    Ref<QORRenderList> list = make<QORRenderList>();
    Ref<sys::flash::Node> picture = drawing();
    std::vector<Ref<QORVisual>> visuals;
    for (int i = 0; i < 3; ++i) {
        visuals.push_back(make<QORVisual>(Ref<RefCounted>(picture)));
        visuals.back()->_transform->set_zIndex(i);
        list->add(visuals.back().get());
    }
    Ref<QORVisual> above = make<QORVisual>(Ref<RefCounted>(drawing()));
    above->_transform->set_zIndex(5);
    ctx->draw(*list, *camera, 0xFF000000);
    list->add(above.get());
    ctx->draw(*list, *camera, 0xFF000000);
    ASSERT_EQ(children(*root),
              (std::vector<nme::display::DisplayObject*>{picture.get(), above->node.get(), ctx->_bars.get()}));
    ctx->flush();
    EXPECT_EQ(root->get_numChildren(), 1) << "only the black cover stays";
    EXPECT_EQ(picture->get_parent(), nullptr);
}
