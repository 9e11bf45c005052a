/*
 * Checks that handles notice when their target is gone, both when a pool slot is reused and when a
 * live object is recycled.
 */
#include "qorkit/runtime/Pool.h"
#include "qorkit/runtime/Recyclable.h"

#include <gtest/gtest.h>

#include <string>

using namespace qorkit;

TEST(Pool, StaleHandleDetectedAfterSlotReuse) {
    Pool<std::string> pool;
    auto a = pool.add("first");
    auto b = pool.add("second");
    EXPECT_EQ(*pool.get(a), "first");
    EXPECT_TRUE(pool.remove(a));
    auto c = pool.add("third");  // takes a's slot
    EXPECT_EQ(c.index, a.index);
    EXPECT_EQ(pool.get(a), nullptr);
    EXPECT_FALSE(pool.remove(a));
    EXPECT_EQ(*pool.get(c), "third");
    EXPECT_EQ(pool.size(), 2u);

    std::string seen;
    pool.forEach([&](auto h, std::string& s) {
        seen += s + ";";
        pool.remove(h);
    });
    // "third" sits in the slot freed by "first", so it is visited before "second"; removing the
    // visited entry does not cut the walk short.
    EXPECT_EQ(seen, "third;second;");
    EXPECT_EQ(pool.size(), 0u);
    EXPECT_EQ(pool.get(b), nullptr);
    EXPECT_EQ(pool.get(Pool<std::string>::Handle{}), nullptr);
}

TEST(Pool, RecycledObjectIsNotReachedThroughAnOldHandle) {
    struct Tween : Recyclable {
        double t = 0;
    };
    Ref<Tween> tween = make<Tween>();
    RecycledHandle<Tween> before(tween);
    EXPECT_EQ(before.get(), tween.get());
    // The object stays at the same address, so only the handle's own check can tell its old use
    // from the new one.
    tween->recycle();
    RecycledHandle<Tween> after(tween);
    EXPECT_TRUE(before.stale());
    EXPECT_EQ(after.lock().get(), tween.get());
    // Drops the last owner; the handle does not keep the object alive.
    tween.reset();
    EXPECT_TRUE(after.stale());
}
