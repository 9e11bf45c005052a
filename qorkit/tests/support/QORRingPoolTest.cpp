// Ring pools: hand-out order, conditional hand-out, fills and the empty-pool error.
#include <gtest/gtest.h>

#include <vector>

#include "qorkit/runtime/Error.h"
#include "qorkit/support/QORRingPool.h"

using namespace qorkit;
using support::QORRingPool;

namespace {
struct RingItem : RefCounted {
    int n = 0;
};
}  // namespace

TEST(QORRingPool, HandsOutInTurnAndWraps) {
    QORRingPool<RingItem> pool(3);
    int made = 0;
    // The factory runs once for each slot during this call, so all three items exist before the
    // first hand-out.
    pool.initWithFactory([&] {
        auto i = make<RingItem>();
        i->n = made++;
        return i;
    });
    EXPECT_EQ(made, 3);
    // Nothing is current until the first getNext.
    EXPECT_EQ(pool.get_current(), nullptr);
    std::vector<int> got;
    for (int k = 0; k < 5; ++k) {
        got.push_back(pool.getNext()->n);
        EXPECT_EQ(pool.get_current()->n, got.back());
    }
    // Five calls on three slots: 0, 1, 2, then back to 0 and 1.
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST(QORRingPool, EmptyPoolFailsOnlyForGetNext) {
    QORRingPool<> pool;
    try {
        pool.getNext();
        FAIL();
    } catch (const Error& e) {
        // The next index is taken modulo the size, so having no slots raises this error, while the
        // conditional form below returns null.
        EXPECT_EQ(e.message(), "Mod by 0 Error.");
    }
    EXPECT_TRUE(pool.getNextConforms([](const Dynamic&) { return true; }).isNull());
}

TEST(QORRingPool, GetNextConformsTriesEachSlotOnce) {
    QORRingPool<> pool;
    pool.initWithObjects(std::vector<int>{10, 11, 12, 13});
    EXPECT_EQ(pool.getNextConforms([](const Dynamic& v) { return v.asInt() == 12; }).asInt(), 12);
    // The search began at slot 0, passed over 10 and 11, and stays on the slot that matched.
    EXPECT_EQ(pool._currentIndex, 2);
    QORRingPool<> fresh;
    fresh.initWithObjects(std::vector<int>{1, 2, 3, 4});
    int calls = 0;
    // The comma expression counts the call and then refuses the item, so each of the four slots is
    // tried and the index ends on the last.
    EXPECT_TRUE(fresh.getNextConforms([&](const Dynamic&) { return ++calls, false; }).isNull());
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(fresh._currentIndex, 3);
}

TEST(QORRingPool, ClassOfAnotherTypeGivesNullSlots) {
    ClassRegistry::define<RingItem>("test.RingItem").factory();
    QORRingPool<RingItem> items(2, "test.RingItem");
    EXPECT_NE(items.get(0), nullptr);
    // Each slot holds its own instance, not one shared object.
    EXPECT_NE(items.get(0), items.get(1));
    struct Other : RefCounted {};
    ClassRegistry::define<Other>("test.RingOther").factory();
    QORRingPool<RingItem> wrong(2, "test.RingOther");
    // The slots exist, but an object of an unrelated type becomes null in them.
    EXPECT_EQ(wrong.get(0), nullptr);
    EXPECT_EQ(wrong.get(1), nullptr);
    // The registry outlives the test, so the names are removed again; Other is local to this test.
    ClassRegistry::undefine("test.RingItem");
    ClassRegistry::undefine("test.RingOther");
}
