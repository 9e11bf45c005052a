// The one source of uniform random numbers in [0, 1). Code reads Random::current(); tests install a
// seeded MersenneRandom or a ScriptedRandom so every draw is known.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace qorkit {

class Random {
public:
    virtual ~Random() = default;
    // A uniform number in [0, 1).
    virtual double next() = 0;
    // A whole number in [0, n) (0 when n <= 0), as Std.random gives.
    int nextInt(int n);

    static Random& current();
    // Installs a source (null restores the default); the caller keeps it alive.
    static void setCurrent(Random* source) noexcept;
    static void resetForTests();
};

class MersenneRandom : public Random {
public:
    // Seeded from std::random_device.
    MersenneRandom();
    explicit MersenneRandom(uint32_t seed) : _engine(seed) {}
    double next() override;

private:
    std::mt19937_64 _engine;
};

// Returns the given values in turn, starting over after the last (values are clamped to [0, 1)).
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::vector<double> values) : _values(std::move(values)) {}
    double next() override;

private:
    std::vector<double> _values;
    std::size_t _next = 0;
};

}  // namespace qorkit
