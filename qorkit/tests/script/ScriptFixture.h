// A world to run scripts in, stepped by hand, and sounds of chosen lengths.
#pragma once

#include "nme/media/Sound.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORObject.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/components/QORScriptMachine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace scripttest {

// A silent 8 kHz 16-bit mono WAV of the given length.
inline qorkit::Ref<nme::media::Sound> soundOfLength(int milliseconds) {
    // 1000 ms gives 8000 samples and 16000 data bytes. The product is 32-bit unsigned, so the
    // length must not be negative, and above 536870 ms it wraps.
    const std::uint32_t rate = 8000, samples = rate * milliseconds / 1000, data = samples * 2;
    std::vector<std::uint8_t> b;
    // WAV numbers are little-endian, so bytes are written lowest first by shifting, whatever the
    // host's byte order.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { b.push_back(v & 0xFF); b.push_back(static_cast<std::uint8_t>(v >> 8)); };
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    // The RIFF size counts what follows it: 4 for WAVE, 24 for the fmt chunk, 8 for the data
    // header, then the samples.
    tag("RIFF"); u32(36 + data); tag("WAVE");
    tag("fmt "); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    tag("data"); u32(data);
    b.resize(b.size() + data, 0);
    return nme::media::Sound::fromBytes(b);
}

// GoogleTest builds a fresh fixture for each test, so both counters start at 0.
struct ScriptTest : ::testing::Test {
    qorkit::Ref<qorkit::QORWorld> world = qorkit::make<qorkit::QORWorld>();
    qorkit::Ref<qorkit::QORObject> hero = qorkit::make<qorkit::QORObject>();
    qorkit::Ref<qorkit::QORScript> script = qorkit::QORScript::_new();
    int calls = 0;
    int completions = 0;

    void SetUp() override {
        // A static call, made before the hero joins the world.
        qorkit::QORAnimator::_reset();
        world->add(hero.get());
    }
    void TearDown() override { world->dispose(); }

    void step(int n = 1, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) world->update(dt);
    }
    void runOnHero() { hero->run(script, [this] { ++completions; }); }
    qorkit::components::QORScriptMachine* machine() {
        return hero->getComponent<qorkit::components::QORScriptMachine>();
    }
    // The callable holds a pointer to this fixture, so it must not be called after the test ends.
    qorkit::QORScriptInstr::Exec count() {
        return [this] { ++calls; };
    }
};

}  // namespace scripttest
