// Maths helpers, the seeded hash and sequence, and array picks and shuffles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qorkit/QORMath.h"
#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/Random.h"

using namespace qorkit;
using helpers::QORArrayUtils;

namespace {
// Installs scripted draws for one test.
struct Draws {
    // The current source is a global pointer to this member, so the destructor must reset it
    // before r goes away.
    ScriptedRandom r;
    explicit Draws(std::vector<double> v) : r(std::move(v)) { Random::setCurrent(&r); }
    ~Draws() { Random::setCurrent(nullptr); }
};
}  // namespace

TEST(QORMath, SeededHash) {
    EXPECT_EQ(QORMath::srand(0), 0.0);
    // The extreme seeds check that the hash stays within 0 to 1 even where its integer steps
    // overflow.
    for (int32_t seed : {1, -1, 5, INT32_MIN, INT32_MAX, 123456789}) {
        double v = QORMath::srand(seed);
        EXPECT_GE(v, 0.0) << seed;
        EXPECT_LE(v, 1.0) << seed;
        EXPECT_EQ(v, QORMath::srand(seed));
    }
    SRand seq(5);
    // t starts one step past the seed and the loop adds another before comparing, so the first
    // value of the sequence belongs to two steps. iadd wraps, where plain int addition would be
    // undefined on overflow.
    int32_t t = iadd(5, QORMath::SEED_STEP);
    for (int i = 0; i < 4; ++i) {
        t = iadd(t, QORMath::SEED_STEP);  // 5 + 2 x step, 5 + 3 x step, ... wrapping
        EXPECT_EQ(seq.next(), QORMath::srand(t));
    }
    EXPECT_EQ(QORMath::srandNextT(-1831565813), 0);
}

TEST(QORMath, NumberHelpers) {
    EXPECT_DOUBLE_EQ(QORMath::round(2.345, 2), 2.35);
    // Halves go up towards positive infinity; std::round would give -3.
    EXPECT_EQ(QORMath::round(-2.5), -2);
    // Zero counts as positive.
    EXPECT_EQ(QORMath::sign(0), 1.0);
    EXPECT_EQ(QORMath::sign(-0.1), -1.0);
    // The fraction is held to 0 to 1, so 1.5 stops at the end value.
    EXPECT_EQ(QORMath::lerp(0, 10, 1.5), 10);
    EXPECT_EQ(QORMath::lerp(0, 10, -1), 0);
    EXPECT_EQ(QORMath::clamp(5, 0, 3), 3);
    EXPECT_NEAR(QORMath::wave(0, 2, 0.25), 2, 1e-9);
}

TEST(QORMath, RandomHelpersFollowTheSource) {
    // Draws are used in order: 0.999999 x 3 is just under 3, so the second randInt gives 2.
    Draws d({0.0, 0.999999, 0.5});
    EXPECT_EQ(QORMath::randInt(0, 3), 0);
    EXPECT_EQ(QORMath::randInt(0, 3), 2);  // max excluded
    EXPECT_EQ(QORMath::randSign(), -1);    // 0.5 is not below 0.5
    // With a single index there is no alternative, so the excluded one is returned.
    EXPECT_EQ(QORMath::randIndex(1, 0), 0);
    // The excluded index is taken modulo the length: 9 % 5 is 4.
    for (int i = 0; i < 20; ++i) EXPECT_NE(QORMath::randIndex(5, 9), 4);
    try {
        QORMath::randIndex(0, 2);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "Mod by 0 Error.");
    }
}

TEST(QORArrayUtils, PicksAndShuffles) {
    Draws d({0.0, 0.6, 0.99});
    EXPECT_EQ(QORArrayUtils::random(std::vector<int>{7}, std::optional<int>(7)), 7);
    for (int i = 0; i < 6; ++i) {
        int v = QORArrayUtils::random(std::vector<int>{1, 2, 3}, std::optional<int>(2));
        EXPECT_TRUE(v == 1 || v == 3) << v;
        // An excluded value that is not in the array rules out the last element, so 3 does not
        // come up.
        int w = QORArrayUtils::random(std::vector<int>{1, 2, 3}, std::optional<int>(9));
        EXPECT_TRUE(w == 1 || w == 2) << w;
    }
    EXPECT_EQ(QORArrayUtils::random(std::vector<std::string>{}), "");
    EXPECT_THROW(QORArrayUtils::random(std::vector<int>{}, std::optional<int>(1)), Error);

    std::vector<int> two{1, 2};
    QORArrayUtils::shuffle(two);
    // Two elements have only one order in which both move, so the result does not depend on the
    // draws.
    EXPECT_EQ(two, (std::vector<int>{2, 1}));
    std::vector<int> many{0, 1, 2, 3, 4, 5};
    QORArrayUtils::shuffle(many);
    for (int i = 0; i < 6; ++i) EXPECT_NE(many[static_cast<std::size_t>(i)], i);  // cyclic: all move

    std::vector<int> a{1, 2, 3, 4, 5}, b{1, 2, 3, 4, 5};
    QORArrayUtils::srandomise(42, a);
    QORArrayUtils::srandomise(42, b);
    EXPECT_EQ(a, b);
    // Sorting the result shows that the seeded shuffle neither lost nor repeated an element.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
}
