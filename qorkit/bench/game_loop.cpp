// Cost of one main-loop tick as the stage drives it: a fixed 1/60 s step of a world of 10,000
// objects (2,000 top-level objects with four children, each with a component, 500 of them showing
// a bitmap), then the audio mixer with looping sounds, the input hub and the draw into the
// display-list context (the GL frame itself is left out). Reports allocations per tick in steady
// state (expected 0).
#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <vector>

#include "kqtest/GameStepper.h"
#include "nme/media/Sound.h"
#include "qorkit/QORGame.h"
#include "qorkit/QORObject.h"
#include "qorkit/QORWorld.h"
#include "qorkit/audio/QORAudioSource.h"
#include "qorkit/components/QORComponent.h"
#include "qorkit/sys/flash/Bitmap.h"

namespace {

using namespace qorkit;

struct Drift : components::QORComponent {
    void update(double dt) override {
        QORComponent::update(dt);
        const geom::QORVector2D& p = owner->get_position();
        owner->setPosition(p.x + dt, p.y);
    }
};

// A one-second silent WAV, enough for the mixer to keep looping voices.
Ref<nme::media::Sound> silence() {
    const std::uint32_t rate = 8000, bytes = rate * 2;
    std::vector<std::uint8_t> b(44 + bytes, 0);
    std::size_t at = 0;
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b[at++] = std::uint8_t(v >> (8 * i)); };
    auto u16 = [&](std::uint16_t v) { b[at++] = std::uint8_t(v); b[at++] = std::uint8_t(v >> 8); };
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) b[at++] = std::uint8_t(t[i]); };
    tag("RIFF"); u32(36 + bytes); tag("WAVE"); tag("fmt "); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2);
    u16(2); u16(16); tag("data"); u32(bytes);
    return nme::media::Sound::fromBytes(b);
}

void BM_GameTick(benchmark::State& state) {
    kqtest::GameStepper stepper(1024, 768);
    auto game = make<QORGame>();
    game->fixedTimestep = true;
    game->set_frameRate(60);
    auto world = make<QORWorld>();
    auto bitmap = make<sys::flash::Bitmap>();
    bitmap->init(8, 8);
    for (int i = 0; i < 2000; ++i) {
        auto top = i % 4 == 0 ? make<QORObject>(Ref<RefCounted>(bitmap)) : make<QORObject>();
        top->add(make<Drift>().get());
        top->setPosition(i % 100 * 10.0, i / 100 * 10.0);
        for (int c = 0; c < 4; ++c) {
            auto child = make<QORObject>();
            child->add(make<Drift>().get());
            top->addObject(child.get());
        }
        world->add(top.get());
    }
    auto sound = silence();
    for (int i = 0; i < 4; ++i) world->audio->play(sound, 0.1, true);
    game->set_world(world);

    auto tick = [&] {
        stepper.clock.advance(1.0 / 60);
        game->tick();
    };
    for (int i = 0; i < 5; ++i) tick();
    long inTicks = 0;
    for (auto _ : state) {
        long before = bench::allocations.load();
        tick();
        inTicks += bench::allocations.load() - before;
    }
    state.counters["allocs_per_tick"] = double(inTicks) / double(state.iterations());
    game->set_world(nullptr);
    world->dispose();
}
BENCHMARK(BM_GameTick)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
