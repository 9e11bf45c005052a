/*
 * Hands out the current random source and implements the generated and scripted ones.
 * Random::current() falls back to a default Mersenne generator, created on the first use of the
 * shared state; that same first use registers the reset hook.
 */
#include "qorkit/runtime/Random.h"

#include "qorkit/runtime/ResetHooks.h"

#include <algorithm>
#include <cmath>

namespace qorkit {

namespace {

struct Current {
    MersenneRandom standard;
    Random* installed = nullptr;
};

Current& state() {
    static Current current;
    static const bool hooked = ResetHooks::add([] { Random::resetForTests(); });
    (void)hooked;
    return current;
}

}  // namespace

int Random::nextInt(int n) {
    if (n <= 0) return 0;
    int v = static_cast<int>(std::floor(next() * n));
    // Keeps the result below n even if a source returns 1.
    return std::min(v, n - 1);
}

Random& Random::current() {
    Current& s = state();
    return s.installed ? *s.installed : s.standard;
}

void Random::setCurrent(Random* source) noexcept { state().installed = source; }

// Only the installed source is dropped; the default generator carries on with its sequence.
void Random::resetForTests() { state().installed = nullptr; }

MersenneRandom::MersenneRandom() {
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    _engine.seed(seq);
}

double MersenneRandom::next() {
    // The top 53 bits as a fraction: exactly uniform over the doubles k / 2^53.
    return static_cast<double>(_engine() >> 11) * 0x1.0p-53;
}

double ScriptedRandom::next() {
    if (_values.empty()) return 0;
    double v = _values[_next];
    _next = (_next + 1) % _values.size();
    // A scripted 1.0 comes out as the largest double below 1.
    return std::clamp(v, 0.0, std::nextafter(1.0, 0.0));
}

}  // namespace qorkit
