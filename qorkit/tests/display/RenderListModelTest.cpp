// The indexed render list against a plain model of its order rules, under random adds, removals and
// z changes, and with one visual in two lists at once.
#include "qorkit/display/QORVisual.h"
#include "qorkit/display/rendering/QORRenderList.h"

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
