// One frame of each finished word game in steady state, as the stage drives it: the space shuttle
// with its rocks stopped and the beam locked, the tower climb waiting for an answer, the balloons
// risen under the falling monster, the villager chase and the harpoon ship in play. Each is measured as the world's fixed step plus the draw into the
// display list, then as the whole frame with GL, and reports allocations per frame. Run from the
// build directory after the `bundle` target (or set KQ_BUNDLE_DIR to a built bundle).
#include "../../../qorkit/bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <functional>

#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "kqcore/Game.h"
#include "kqcore/Phonics.h"
#include "kqcore/minigame/AdventureLearningGoals.h"
#include "kqcore/minigame/AdventureProperties.h"
#include "kqcore/games/balloon/BalloonWorld.h"
#include "kqcore/games/beach/VillagerChase.h"
#include "kqcore/games/climb/ClimbWorld.h"
#include "kqcore/games/harpoonship/HarpoonShip.h"
#include "kqcore/games/space/SpaceWorld.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/PlayerData.h"
#include "kqcore/session/Save.h"
#include "kqtest/GameStepper.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/text/QORBitmapFont.h"

namespace {

using namespace qorkit;
using kqcore::games::balloon::BalloonWorld;
using kqcore::games::beach::VillagerChase;
using kqcore::games::climb::ClimbWorld;
using kqcore::games::harpoonship::HarpoonShip;
using kqcore::games::space::SpaceWorld;

// The game core on a headless stage with a few GPCs and words made in code, and the learning goals
// of a practice run on "s".
struct Rig {
    // Class-level state is reset before the stepper installs its clock.
    bool fresh = (ResetHooks::resetAll(), true);
    kqtest::GameStepper stepper{800, 600};
    bool drawing = (stepper.host().setDrawing(nme::app::StageHost::Drawing::EveryFrame), true);  // the GL frame is what is measured
    Ref<kqcore::Game> core;
    Ref<kqcore::session::Save> save;
    Ref<kqcore::minigame::AdventureLearningGoals> goals;
    MersenneRandom random{7};

    Rig() {
        Random::setCurrent(&random);
        assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
        kqcore::Content::primaryFont() = make<text::QORBitmapFont>(std::string("kqcore/assets/fonts/rounded.fnt"));
        kqcore::Content::readableFont() = make<text::QORBitmapFont>(std::string("kqcore/assets/fonts/readable.fnt"));
        assets::QORAssets::preloadDefinitions({"kqcore/assets/monster/monster.json", "kqgames/assets/space/space.json",
                                               "kqgames/assets/climb/climb.json"});
        kqcore::Audio::init();
        std::vector<Ref<kqcore::phonics::GPCData>> gpcs;
        for (const char* t : {"s", "a", "t", "p", "i", "n"})
            gpcs.push_back(make<kqcore::phonics::GPCData>(Dynamic::object({{"grapheme", t}, {"phoneme", t}})));
        std::vector<Ref<kqcore::phonics::WordData>> words;
        for (const char* w : {"sat", "pin", "tap", "sit"})
            words.push_back(make<kqcore::phonics::WordData>(Dynamic::object({{"word", w}})));
        core = make<kqcore::Game>(std::string("kq1"));
        kqcore::Phonics::reset();
        kqcore::Phonics::init(gpcs, words);
        save = make<kqcore::session::PlayerData>()->getSaveForGameId("kq1");
        goals = make<kqcore::minigame::AdventureLearningGoals>();
        goals->targetGPCs = std::vector<Ref<kqcore::phonics::GPCData>>{gpcs[0]};
        goals->otherGPCsPriority = std::vector<Ref<kqcore::phonics::GPCData>>{gpcs[1], gpcs[2], gpcs[3]};
        goals->words = words;
    }
    ~Rig() {
        core->set_world(nullptr);
        kqcore::Phonics::reset();
        assets::QORAssets::setAudioFormatOverride(std::nullopt);
        Random::setCurrent(nullptr);
        ResetHooks::resetAll();
    }
    void frame(bool drawGL) {
        if (drawGL) {
            stepper.frame();
        } else {
            stepper.clock.advance(1.0 / 60);
            core->tick();
        }
    }
};

template <class W>
void run(benchmark::State& state, bool drawGL, const std::function<bool(W&)>& steady) {
    Rig rig;
    Ref<W> world = make<W>(rig.save, rig.goals, nullptr);
    rig.core->set_world(world);
    // Through the intro or the opening cut-scene (at most 60 s), then a second more.
    for (int i = 0; i < 3600 && !steady(*world); ++i) rig.frame(false);
    if (!steady(*world)) state.SkipWithError("the game never reached its steady state");
    for (int i = 0; i < 60; ++i) rig.frame(false);
    long allocations = 0;
    for (auto _ : state) {
        long before = bench::allocations.load();
        rig.frame(drawGL);
        allocations += bench::allocations.load() - before;
    }
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
    world->_kqGame = nullptr;
    rig.core->set_world(nullptr);
    world->dispose();
}

bool spaceSteady(SpaceWorld& w) {
    if (w.get_cutscenePlaying() || w.state != SpaceWorld::STATE_COLLECTING || !w._gpcOptions) return false;
    return (*w._gpcOptions)[static_cast<std::size_t>(w._gpcIndex)].front()->get_position().x < 601;
}
bool climbSteady(ClimbWorld& w) { return !w.get_cutscenePlaying() && !w._blendingTipRunning && !w._bubbles.empty(); }
bool balloonSteady(BalloonWorld& w) {
    if (w.state != BalloonWorld::STATE_FALLING || !w._gpcOptionBalloons) return false;
    return (*w._gpcOptionBalloons)[static_cast<std::size_t>(w._gpcIndex)].front()->get_position().y < 351;
}

// Past the intro the chase and the harpoon game are in play whenever no cut-scene runs.
bool playing(kqcore::games::AdventureWorldBase& w) { return !w.get_cutscenePlaying(); }

void BM_SpaceStepAndDraw(benchmark::State& state) { run<SpaceWorld>(state, false, spaceSteady); }
void BM_SpaceFrameWithGL(benchmark::State& state) { run<SpaceWorld>(state, true, spaceSteady); }
void BM_ClimbStepAndDraw(benchmark::State& state) { run<ClimbWorld>(state, false, climbSteady); }
void BM_ClimbFrameWithGL(benchmark::State& state) { run<ClimbWorld>(state, true, climbSteady); }
void BM_BalloonStepAndDraw(benchmark::State& state) { run<BalloonWorld>(state, false, balloonSteady); }
void BM_BalloonFrameWithGL(benchmark::State& state) { run<BalloonWorld>(state, true, balloonSteady); }
void BM_VillagerChaseStepAndDraw(benchmark::State& state) { run<VillagerChase>(state, false, playing); }
void BM_VillagerChaseFrameWithGL(benchmark::State& state) { run<VillagerChase>(state, true, playing); }
void BM_HarpoonStepAndDraw(benchmark::State& state) { run<HarpoonShip>(state, false, playing); }
void BM_HarpoonFrameWithGL(benchmark::State& state) { run<HarpoonShip>(state, true, playing); }
BENCHMARK(BM_SpaceStepAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpaceFrameWithGL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClimbStepAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClimbFrameWithGL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BalloonStepAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BalloonFrameWithGL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VillagerChaseStepAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VillagerChaseFrameWithGL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HarpoonStepAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HarpoonFrameWithGL)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
