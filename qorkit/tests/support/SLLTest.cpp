// The pooled singly linked list: removal at every place, walks that survive removal, stable sorts,
// the node pool and the text form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qorkit/support/SLL.h"
#include "qorkit/support/VectorIterator.h"

using qorkit::Ref;
using qorkit::support::SLL;
using qorkit::support::SLLNode;

namespace {
std::vector<int> values(const SLL<int>& l) {
    std::vector<int> v;
    for (int x : l) v.push_back(x);
    return v;
}
// Checks the links that values() cannot see: length equals the nodes reachable from head, tail is
// the last of them, and head is null exactly when the length is 0. A stale tail would only show up
// at a later add.
void expectConsistent(const SLL<int>& l) {
    int n = 0;
    const SLLNode<int>* last = nullptr;
    for (auto* node = l.head.get(); node; node = node->next.get()) ++n, last = node;
    EXPECT_EQ(n, l.length);
    EXPECT_EQ(last, l.tail.get());
    EXPECT_EQ(l.head == nullptr, l.length == 0);
}
}  // namespace

TEST(SLL, RemoveByValueEverywhere) {
    // remove takes out every match, not just the first: the 9s in 9, 1, 9, 2, 9 sit at the head,
    // middle and tail, and 1, 2 remain. It returns whether anything matched.
    struct Case { std::vector<int> in; int x; bool removed; std::vector<int> out; };
    const Case cases[] = {
        {{9, 1, 9, 2, 9}, 9, true, {1, 2}},
        {{1, 2, 3}, 4, false, {1, 2, 3}},
        {{5}, 5, true, {}},
        {{1, 2, 3}, 3, true, {1, 2}},
    };
    for (const auto& c : cases) {
        SLL<int> l;
        for (int v : c.in) l.add(v);
        EXPECT_EQ(l.remove(c.x), c.removed);
        EXPECT_EQ(values(l), c.out);
        expectConsistent(l);
    }
}

TEST(SLL, InsertionsAtTheEnds) {
    SLL<int> l;
    l.push(2);
    EXPECT_EQ(l.head, l.tail);
    l.add(3);
    // Inserting after the tail must move tail, and inserting before the head must move head.
    l.insertAfter(l.tail.get(), 4);
    l.insertBefore(l.head.get(), 1);
    // The tail is 4 by now, so 35 lands between 3 and 4.
    l.insertBefore(l.tail.get(), 35);
    EXPECT_EQ(values(l), (std::vector<int>{1, 2, 3, 35, 4}));
    expectConsistent(l);
    EXPECT_EQ(l.removeTail(), 4);
    EXPECT_EQ(l.removeHead(), 1);
    EXPECT_EQ(values(l), (std::vector<int>{2, 3, 35}));
    expectConsistent(l);
}

TEST(SLL, UnlinkOfTailAndIteratorRemove) {
    SLL<int> two;
    two.add(1);
    auto second = two.add(2);
    // unlink returns the node that followed, which is null for the tail, and the list has to move
    // tail back to the first node.
    EXPECT_EQ(second->unlink(), nullptr);
    EXPECT_EQ(two.head, two.tail);
    expectConsistent(two);

    SLL<int> l;
    for (int v : {1, 2, 3}) l.add(v);
    std::vector<int> seen;
    for (auto it = l.iterator(); it.hasNext();) {
        int v = it.next();
        seen.push_back(v);
        // Removes the value next() just returned; the iterator goes on to 3 without skipping it.
        if (v == 2) it.remove();
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(values(l), (std::vector<int>{1, 3}));
    expectConsistent(l);
}

TEST(SLL, RemovedNodeKeepsItsLinkForWalkers) {
    SLL<int> l;
    for (int v : {1, 2, 3}) l.add(v);
    std::vector<int> seen;
    // The Ref keeps the current node alive after its removal. Node 1 still points to 2 and 2 to 3,
    // so the walk sees 1, 2, 3 although the list is down to 3.
    for (Ref<SLLNode<int>> n = l.head; n; n = n->next) {
        seen.push_back(n->val);
        if (n->val == 1) {
            l.remove(1);
            l.remove(2);  // ahead of the walk: still visited
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(values(l), (std::vector<int>{3}));
}

TEST(SLL, SortsAreStable) {
    // Tens digit is the key; units tell the equal keys apart.
    auto byTens = [](const int& a, const int& b) { return a / 10 - b / 10; };
    // Both algorithms get the same input; 31 and 32 share a key, so 31 has to stay first.
    for (bool insertion : {false, true}) {
        SLL<int> l;
        for (int v : {31, 10, 32, 20}) l.add(v);
        l.sort(byTens, insertion);
        EXPECT_EQ(values(l), (std::vector<int>{10, 20, 31, 32})) << insertion;
        // Sorting relinks nodes, so tail must be set again.
        EXPECT_EQ(l.tail->val, 32);
        expectConsistent(l);
    }
    SLL<int> big;
    // 37 and 100 have no common factor, so this yields each value from 0 to 99 once, in scattered
    // order.
    for (int i = 0; i < 100; ++i) big.add((i * 37) % 100);
    big.sort([](const int& a, const int& b) { return a - b; });
    std::vector<int> want;
    for (int i = 0; i < 100; ++i) want.push_back(i);
    EXPECT_EQ(values(big), want);
    expectConsistent(big);
}

TEST(SLL, NodePoolIsBounded) {
    // The pool counts at most two nodes: of the three removed, the first two stay attached to the
    // list and the third is cut loose with a null _list.
    SLL<int> l(2);
    std::vector<Ref<SLLNode<int>>> nodes;
    for (int v : {1, 2, 3}) nodes.push_back(l.add(v));
    l.removeHead();
    l.removeHead();
    l.removeHead();
    EXPECT_EQ(l._poolSize, 2);
    EXPECT_EQ(nodes[0]->_list, &l);
    EXPECT_EQ(nodes[2]->_list, nullptr);
    // The queue keeps one spare node ahead of the counted ones; both come back before any new node.
    Ref<SLLNode<int>> spare = l._headPool;
    // The declarators run left to right, so a takes the spare and b the first pooled node.
    auto a = l.add(7), b = l.add(8);
    EXPECT_EQ(a, spare);
    EXPECT_EQ(b, nodes[0]);
    EXPECT_EQ(l._poolSize, 0);
    // A clone takes over the reserve only when the source list is empty.
    EXPECT_EQ(l.clone()->_reservedSize, 0);
    SLL<int> empty(5);
    EXPECT_EQ(empty.clone()->_reservedSize, 5);
}

TEST(SLL, TextMergeAndConcat) {
    SLL<int> l;
    EXPECT_EQ(l.toString(), "{ SLL size: 0 }");
    l.add(1);
    l.add(2);
    EXPECT_EQ(l.toString(), "{ SLL size: 2 }\n[ head \n  1\n  2\n] tail");
    SLL<int> other;
    other.add(3);
    EXPECT_EQ(values(*l.concat(other)), (std::vector<int>{1, 2, 3}));
    // concat built a new list and left this one alone; merge below changes it in place.
    EXPECT_EQ(l.length, 2);
    l.merge(other);
    EXPECT_EQ(values(l), (std::vector<int>{1, 2, 3}));
    // Merged nodes must name the new owner.
    EXPECT_EQ(l.tail->_list, &l);
    // Overwrites the first two values and leaves the third.
    l.fill(0, 2);
    EXPECT_EQ(values(l), (std::vector<int>{0, 0, 3}));
    EXPECT_TRUE(l.contains(3));
    EXPECT_FALSE(l.contains(1));
}

TEST(SLL, LongListsDestroyWithoutDeepRecursion) {
    auto l = Ref<SLL<int>>(new SLL<int>());
    // If each node's destructor released the next, 200000 nodes would mean as many nested calls
    // and could exhaust the stack.
    for (int i = 0; i < 200000; ++i) l->add(i);
    Ref<SLLNode<int>> held = l->head;  // a walker keeps the chain alive past the list
    l.reset();
    // This drops the last reference to the head, so the chain must also come apart iteratively
    // when no list is left to do it.
    held.reset();
    SUCCEED();
}

TEST(VectorIterator, WalksAndResets) {
    std::vector<int> v{4, 5};
    qorkit::support::VectorIterator<int> it(v);
    EXPECT_EQ(it.next(), 4);
    EXPECT_EQ(it.next(), 5);
    EXPECT_FALSE(it.hasNext());
    it.reset();
    EXPECT_TRUE(it.hasNext());
}
