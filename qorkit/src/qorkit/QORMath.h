// Number helpers with unseeded random numbers (from the runtime's injectable source) and seeded
// ones: srand is a pure hash of a 32-bit integer, so a sequence can be reproduced from its seed.
#pragma once

#include <cstdint>

namespace qorkit {

class QORMath {
public:
    static constexpr double TAU = 6.28318530718;
    static constexpr double DEG_TO_RAD = TAU / 360;
    // The step between seeds of one seeded sequence.
    static constexpr int32_t SEED_STEP = 1831565813;

    static double round(double value, int precision = 0);
    // t is clamped to 0..1.
    static double lerp(double a, double b, double t);
    static double rand();
    static double randFloat(double min, double max);
    static bool randBool(double chance = 0.5);
    static int randSign(double chance = 0.5);
    static int randBit(double chance = 0.5);
    // max is excluded.
    static int randInt(int min, int max);
    // An index other than `avoid` unless length is 1; throws "Mod by 0 Error." for length 0 with an avoid.
    static int randIndex(int length, int avoid = -1);
    // Oscillates with the runtime's timer stamp.
    static double osc(double min, double max, double frequency);
    static double wave(double min, double max, double t);
    static double sign(double x) { return x >= 0 ? 1.0 : -1.0; }
    static double clamp(double value, double min, double max) { return value < min ? min : (value > max ? max : value); }
    static int32_t srandNextT(int32_t seed = 0);
    // A double in [0, 1].
    static double srand(int32_t seed);
    static double srandFloat(int32_t seed, double min, double max) { return min + srand(seed) * (max - min); }
    static int srandInt(int32_t seed, int min, int max);
};

// A seeded sequence over QORMath::srand.
class SRand {
public:
    int32_t _a;
    explicit SRand(int32_t seed = 0);
    double next();
    int nextInt(int min, int max);
};

}  // namespace qorkit
