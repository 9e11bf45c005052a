// Computing and applying a user sync for classes of 100, 300 and 3,000 players with 3 saves each:
// the update against the service's copy (every player renamed later on the device, one save ahead),
// then the service's ids copied back onto a fresh local copy.
#include "kqcore/net/WebUtils.h"

#include <benchmark/benchmark.h>

#include <vector>

using kqcore::net::WebUtils;
using qorkit::Dynamic;

namespace {

struct Pair {
    Dynamic remote, local;
};

Pair makeClass(int players) {
    Pair p{WebUtils::createTestUser(players, 3, true, 77), WebUtils::createTestUser(players, 3, false, 77)};
    Dynamic locals = p.local.get("players");
    for (std::size_t i = 0; i < locals.size(); ++i) {
        locals[i].set("name", "renamed-" + std::to_string(i));
        locals[i].set("updated_at", "2099-01-01T00:00:00.000Z");
        locals[i].get("saves")[0].set("progress", 1000);
    }
    return p;
}

void BM_ComputeUserUpdate(benchmark::State& state) {
    Pair p = makeClass(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(WebUtils::getSyncUserUpdateParams(p.remote, p.local));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same update over as many classes as make 3,000 players in all, one class a call: every size
// then works on data of the same total size, so caches favour none of them.
void BM_ComputeUserUpdateAmong3000Players(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    std::vector<Pair> classes;
    for (int i = 0; i < 3000 / players; ++i) classes.push_back(makeClass(players));
    std::size_t next = 0;
    for (auto _ : state) {
        const Pair& p = classes[next];
        next = (next + 1) % classes.size();
        benchmark::DoNotOptimize(WebUtils::getSyncUserUpdateParams(p.remote, p.local));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The copies are made, and the last ones let go, with the timer stopped: freeing thousands of
// records is not part of copying ids.
void BM_CopyIdsBack(benchmark::State& state) {
    Pair p;
    for (auto _ : state) {
        state.PauseTiming();
        p = Pair{};  // the last copies go first, so the new ones reuse their memory as a sync's would
        p = makeClass(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        WebUtils::copyPlayerAndSaveIds(p.remote.get("players"), p.local.get("players"));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Ids copied back for as many classes as make 3,000 players in all, each class on its own fresh copy.
void BM_CopyIdsBackAmong3000Players(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    std::vector<Pair> classes;
    for (auto _ : state) {
        state.PauseTiming();
        classes.clear();
        for (int i = 0; i < 3000 / players; ++i) classes.push_back(makeClass(players));
        state.ResumeTiming();
        for (const Pair& p : classes) WebUtils::copyPlayerAndSaveIds(p.remote.get("players"), p.local.get("players"));
    }
    state.SetItemsProcessed(state.iterations() * (3000 / players) * players);
}

}  // namespace

BENCHMARK(BM_ComputeUserUpdate)->Arg(100)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComputeUserUpdateAmong3000Players)->Arg(100)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyIdsBack)->Arg(100)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyIdsBackAmong3000Players)->Arg(100)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
