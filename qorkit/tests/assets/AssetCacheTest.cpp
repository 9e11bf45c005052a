/*
 * Checks how QORAssetCache files assets under tags: an entry stays while at least one tag names
 * it, and clearing its last tag removes it. Thing records whether dispose ran, so the tests can
 * tell an asset that was merely dropped from one that was also disposed.
 */
#include "qorkit/assets/QORAssetCache.h"
#include "qorkit/core/IDisposable.h"

#include <gtest/gtest.h>

using namespace qorkit;
using assets::QORAssetCache;

namespace {

class Thing : public RefCounted, public core::IDisposable {
public:
    bool get_disposed() const override { return disposed; }
    void dispose() override { disposed = true; }
    bool disposed = false;
};

}  // namespace

TEST(AssetCache, TagsHoldEntries) {
    QORAssetCache cache;
    Ref<Thing> a = make<Thing>(), b = make<Thing>();
    cache.store("a", a, "level_cache");
    EXPECT_FALSE(cache.fetch("a"));  // untagged requests never hit
    cache.store("a", b, "core_cache");
    EXPECT_EQ(cache.fetch("a", "map"), a);  // the first asset stays; fetching adds the tag
    // Neither a null asset nor a store without a tag leaves an entry. The refused second store of
    // "a" added no tag either, so core_cache is missing from the list below.
    cache.store("n", nullptr, "x");
    cache.store("t", b, std::nullopt);
    EXPECT_EQ(cache.list(), (std::vector<std::string>{"a [level_cache,map]"}));

    cache.fetch("a", "core_cache");
    cache.clear("level_cache", true);
    EXPECT_FALSE(a->disposed);  // still held by other tags
    EXPECT_EQ(cache.list(), (std::vector<std::string>{"a [map,core_cache]"}));
    cache.clear("map", true);
    cache.clear("core_cache", true);
    EXPECT_TRUE(a->disposed);
    EXPECT_TRUE(cache.list().empty());
    cache.clear("never", true);
}

TEST(AssetCache, ClearAllAndRemove) {
    QORAssetCache cache;
    Ref<Thing> a = make<Thing>(), b = make<Thing>();
    cache.store("a", a, "x");
    cache.store("b", b, "y");
    cache.remove("a");
    EXPECT_FALSE(a->disposed);
    EXPECT_EQ(cache.list().size(), 1u);
    // No tag means every entry; false drops them without disposing, so b can be stored again.
    cache.clear(std::nullopt, false);
    EXPECT_FALSE(b->disposed);
    EXPECT_TRUE(cache.list().empty());
    cache.store("b", b, "y");
    cache.clear(std::nullopt, true);
    EXPECT_TRUE(b->disposed);
}
