#include "qorkit/tween/TweenObjectCounts.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using qorkit::tween::TweenObjectCounts;

namespace {

// Against a reference map, through growth and deletions that shift probe runs.
TEST(TweenObjectCounts, MatchesAReferenceThroughGrowthAndRemoval) {
    std::vector<char> storage(4096);
    TweenObjectCounts counts;
    std::map<const void*, int> reference;
    unsigned seed = 7;
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 8) % 3000; };
    for (int round = 0; round < 20000; ++round) {
        const void* p = &storage[next()];
        if (next() % 3 == 0 && reference[p] > 0) {
            counts.remove(p);
            --reference[p];
        } else {
            counts.add(p);
            ++reference[p];
        }
    }
    for (const auto& [p, n] : reference) ASSERT_EQ(counts.count(p), n);
    for (const auto& [p, n] : reference)
        for (int i = 0; i < n; ++i) counts.remove(p);
    for (const auto& [p, n] : reference) ASSERT_EQ(counts.count(p), 0);
    counts.remove(&storage[0]);
    EXPECT_EQ(counts.count(&storage[0]), 0);
}

}  // namespace
