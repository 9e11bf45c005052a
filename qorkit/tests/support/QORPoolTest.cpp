// Object pools: last returned first out, exhaustion of a fixed pool and growth of an autosized one.
#include <gtest/gtest.h>

#include "qorkit/support/QORPool.h"

using namespace qorkit;
using support::QORPool;

namespace {
struct Item : RefCounted {
    int n = 0;
};
}  // namespace

TEST(QORPool, FixedPoolRunsOutAndKeepsOnlyWhatItHasRoomFor) {
    int made = 0;
    QORPool<Item> pool(2, false, [&] {
        auto i = make<Item>();
        i->n = ++made;
        return i;
    });
    Ref<Item> a = pool.get();
    Ref<Item> b = pool.get();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_FALSE(pool.get());
    EXPECT_EQ(pool.available, 0);

    pool.dispose(a);
    pool.dispose(b);
    EXPECT_EQ(pool.get(), b);  // the most recently returned comes back first
    pool.dispose(b);
    // Both cells are taken: a third object has nowhere to go and is let go.
    pool.dispose(make<Item>());
    EXPECT_EQ(pool.size, 2);
    EXPECT_EQ(pool.available, 2);
    EXPECT_EQ(made, 2);
}

TEST(QORPool, AutosizedPoolGrowsByTenAndTakesExtraObjects) {
    QORPool<Item> pool(1, true);
    Ref<Item> first = pool.get();
    Ref<Item> second = pool.get();
    ASSERT_TRUE(second);
    EXPECT_EQ(pool.size, 11);
    EXPECT_EQ(pool.available, 9);
    pool.dispose(first);
    pool.dispose(second);
    pool.dispose(make<Item>());
    EXPECT_EQ(pool.size, 12);
    EXPECT_EQ(pool.available, 12);
}
