// One frame of an exploring world with 300 world objects and the monster, as the stage drives it: the
// world's fixed step (radius checks, pointer hit tests, the monster controller following a held
// touch, the camera following the monster, collisions against the objects' outlines) and the draw
// into the display list, then the same with the GL frame. Reports allocations per frame in steady
// state. Run from the build directory after the `bundle` target (or set KQ_BUNDLE_DIR).
#include "../../qorkit/bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>

#include "kqcore/Content.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/ExploringWorld.h"
#include "kqcore/world/WorldObject.h"
#include "kqtest/GameStepper.h"
#include "kqtest/InputInjector.h"
#include "qorkit/QORGame.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/geom/QORPolygon.h"
#include "qorkit/physics/QORCollisionDetection.h"
#include "qorkit/runtime/Random.h"

namespace {

using namespace qorkit;
using kqcore::world::WorldObject;

// Objects of every kind the world checks: detectors the monster walks into and out of, activatable
// ones under the pointer, and collidable outlines.
void populate(kqcore::world::ExploringWorld& world) {
    Ref<RefCounted> star = assets::QORAssets::getGraphic(std::string("kqcore/assets/objects/star.png"));
    Ref<geom::QORPolygon> outline = make<geom::QORPolygon>(std::vector<double>{-20, -5, 20, -5, 20, 5, -20, 5});
    for (int i = 0; i < 300; ++i) {
        Ref<WorldObject> o = make<WorldObject>(star);
        o->addAttribute(i % 3 == 0 ? WorldObject::DETECTOR : i % 3 == 1 ? WorldObject::ACTIVATABLE : 0);
        o->detectionRadius = 60;
        if (i % 3 == 2) o->collisionShape = outline;
        o->setPosition(100 + (i % 20) * 90.0, 100 + (i / 20) * 90.0);
        world.add(o.get());
    }
}

void run(benchmark::State& state, bool drawGL) {
    kqtest::GameStepper stepper(800, 600);
    stepper.host().setDrawing(nme::app::StageHost::Drawing::EveryFrame);  // the GL frame is what is measured
    kqtest::InputInjector input(stepper.stage(), &stepper.host());
    Ref<QORGame> game = make<QORGame>();
    kqcore::Content::registerDataTypes();
    kqcore::Content::loadJSON({"kqcore/data/other/monster_parts.json"});
    assets::QORAssets::preloadDefinitions({"kqcore/assets/monster/monster.json"});
    MersenneRandom random(7);
    Random::setCurrent(&random);
    Ref<kqcore::session::Save> save = make<kqcore::session::Save>(nullptr, std::string("kq1"));
    Ref<kqcore::world::ExploringWorld> world = make<kqcore::world::ExploringWorld>(save);
    world->_collision = std::make_unique<physics::QORCollisionDetection>();
    populate(*world);
    game->set_world(world);
    // A held touch to the right of the monster: it walks right and back as the camera follows.
    input.mouseDown(600, 320);
    auto frame = [&] {
        if (drawGL) {
            stepper.frame();
        } else {
            stepper.clock.advance(1.0 / 60);
            game->tick();
        }
    };
    for (int i = 0; i < 120; ++i) frame();
    long allocations = 0;
    for (auto _ : state) {
        long before = bench::allocations.load();
        frame();
        allocations += bench::allocations.load() - before;
    }
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
    input.mouseUp(600, 320);
    game->set_world(nullptr);
    world->dispose();
    Random::setCurrent(nullptr);
    kqcore::Content::resetForTests();
}

void BM_ExploringWorldStepAndDraw(benchmark::State& state) { run(state, false); }
void BM_ExploringWorldFrameWithGL(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_ExploringWorldStepAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExploringWorldFrameWithGL)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
