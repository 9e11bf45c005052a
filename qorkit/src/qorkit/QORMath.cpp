// Number helpers, the seeded hash and the seeded sequence.
#include "qorkit/QORMath.h"

#include <cmath>

#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/IntMath.h"
#include "qorkit/runtime/Random.h"

namespace qorkit {

namespace {
double r() { return Random::current().next(); }

// Truncation toward zero into 32 bits, wrapping like the runtime's Int conversion.
int32_t toInt(double v) {
    // NaN and infinities have no integer value, and converting them would be undefined behaviour,
    // so they become 0.
    if (!std::isfinite(v)) return 0;
    // The remainder fits 64 bits, and the unsigned cast keeps its low 32: 4294967297 gives 1,
    // 3000000000 gives -1294967296.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(std::trunc(std::fmod(v, 4294967296.0)))));
}
}  // namespace

double QORMath::round(double value, int precision) {
    double p = std::pow(10.0, precision);
    // Halves go up, so -2.5 becomes -2. The scaled value must fit 32 bits: 3.14159 at precision 2
    // passes through 314 to 3.14.
    return toInt(std::floor(value * p + 0.5)) / p;
}

double QORMath::lerp(double a, double b, double t) {
    t = t > 1 ? 1 : (t <= 0 ? 0 : t);
    return a + (b - a) * t;
}

double QORMath::rand() { return r(); }
double QORMath::randFloat(double min, double max) { return min + r() * (max - min); }
bool QORMath::randBool(double chance) { return r() < chance; }
int QORMath::randSign(double chance) { return r() < chance ? 1 : -1; }
int QORMath::randBit(double chance) { return r() < chance ? 1 : 0; }
int QORMath::randInt(int min, int max) { return toInt(min + r() * (max - min)); }

int QORMath::randIndex(int length, int avoid) {
    if (avoid == -1) return toInt(r() * length);
    // Draws from one slot fewer, then starts just past the avoided index and wraps. With length 5
    // and avoid 2, k of 0 to 3 gives 3, 4, 0, 1.
    int k = toInt(r() * (length - 1));
    int a = avoid < 0 ? 0 : (avoid > length - 1 ? length - 1 : avoid);
    return imod(iadd(iadd(k, a), 1), length);
}

double QORMath::osc(double min, double max, double frequency) {
    double now = Clock::current().timerStamp();
    return min + (max - min) * (std::sin(frequency * now * 6.28318530718) + 1) * 0.5;
}

double QORMath::wave(double min, double max, double t) {
    return min + (max - min) * (std::sin(t * 6.28318530718) + 1) * 0.5;
}

int32_t QORMath::srandNextT(int32_t seed) { return iadd(seed, SEED_STEP); }

double QORMath::srand(int32_t x) {
    int32_t t = imul(x ^ (x >> 15), x | 1);
    t = iadd(t, imul(t ^ (t >> 7), t | 61)) ^ t;
    // Clearing the sign bit keeps u in 0 to 2147483647, so the quotient reaches both 0 and 1.
    int32_t u = (t ^ (t >> 14)) & 2147483647;
    return u / 2147483647.0;
}

// A hash of exactly 1 gives max itself, so callers cannot count on max being excluded.
int QORMath::srandInt(int32_t seed, int min, int max) { return toInt(min + srand(seed) * (max - min)); }

// next steps again before hashing, so the first value drawn comes from seed plus two steps.
SRand::SRand(int32_t seed) : _a(iadd(seed, QORMath::SEED_STEP)) {}

double SRand::next() {
    _a = iadd(_a, QORMath::SEED_STEP);
    return QORMath::srand(_a);
}

int SRand::nextInt(int min, int max) {
    _a = iadd(_a, QORMath::SEED_STEP);
    return QORMath::srandInt(_a, min, max);
}

}  // namespace qorkit
