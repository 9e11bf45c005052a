// One step of four jellyfish drifting over an exploring world of 300 world objects (a third of them
// tappable) and three balloons: each finds its depth where it shows, behind what a child reads or
// taps that it passes over. Run from the build directory after the `bundle` target (or set
// KQ_BUNDLE_DIR).
#include <benchmark/benchmark.h>

#include <vector>

#include "kq3/world/critters/FloatingCritter.h"
#include "kq3/world/objects/Balloon.h"
#include "kqcore/Content.h"
#include "kqcore/phonics/BaseLearningData.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/ExploringWorld.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqtest/GameStepper.h"
#include "qorkit/QORGame.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/Random.h"

namespace {

using namespace qorkit;
using kqcore::world::WorldObject;

void BM_FourJellyfishStep(benchmark::State& state) {
    kqtest::GameStepper stepper(800, 600);
    Ref<QORGame> game = make<QORGame>();
    kqcore::Content::registerDataTypes();
    kqcore::Content::loadJSON({"kqcore/data/other/monster_parts.json"});
    assets::QORAssets::preloadDefinitions({"kqcore/assets/monster/monster.json", "kq3/assets/images/world/cast.json"});
    MersenneRandom random(7);
    Random::setCurrent(&random);
    Ref<kqcore::session::Save> save = make<kqcore::session::Save>(nullptr, std::string("kq3"));
    Ref<kqcore::world::ExploringWorld> world = make<kqcore::world::ExploringWorld>(save);
    Ref<RefCounted> star = assets::QORAssets::getGraphic(std::string("kqcore/assets/objects/star.png"));
    for (int i = 0; i < 300; ++i) {
        Ref<WorldObject> o = make<WorldObject>(star);
        if (i % 3 == 0) o->addAttribute(WorldObject::ACTIVATABLE);
        o->setPosition(100 + (i % 20) * 90.0, 100 + (i / 20) * 90.0);
        world->add(o.get());
    }
    for (int i = 0; i < 3; ++i) {
        Ref<kq3::world::objects::Balloon> balloon = make<kq3::world::objects::Balloon>(nullptr, nullptr, 1);
        balloon->setPosition(300 + 120 * i, 400);
        world->add(balloon.get());
    }
    std::vector<Ref<kq3::world::critters::FloatingCritter>> jellies;
    for (int i = 0; i < 4; ++i) {
        jellies.push_back(make<kq3::world::critters::FloatingCritter>());
        jellies.back()->setPosition(250 + 100 * i, 380);
        world->add(jellies.back().get());
    }
    game->set_world(world);
    for (int i = 0; i < 10; ++i) game->tick();
    for (auto _ : state)
        for (const Ref<kq3::world::critters::FloatingCritter>& jelly : jellies) jelly->update(1.0 / 60);
    game->set_world(nullptr);
    world->dispose();
    Random::setCurrent(nullptr);
    kqcore::Content::resetForTests();
}
BENCHMARK(BM_FourJellyfishStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
