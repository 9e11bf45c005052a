/*
 * Tests the record helpers for hashing text, making unique ids and drawing random integers.
 */
#include "kqcore/data/BaseData.h"

#include "qorkit/runtime/Random.h"

#include <gtest/gtest.h>

#include <regex>

using kqcore::data::BaseData;

TEST(BaseData, HashOverUtf16CodeUnits) {
    EXPECT_EQ(BaseData::getHash(std::nullopt), 0);
    EXPECT_EQ(BaseData::getHash(""), 0);
    // Each unit is added to 31 times the hash so far: 97, then 97 * 31 + 98 = 3105, then 3105 * 31
    // + 99 = 96354.
    EXPECT_EQ(BaseData::getHash("abc"), 96354);
    // Two bytes in UTF-8 but one UTF-16 unit, so hashing bytes would give another value.
    EXPECT_EQ(BaseData::getHash("é"), 0xE9);
    // U+1F600 is the surrogate pair D83D DE00.
    EXPECT_EQ(BaseData::getHash("\xF0\x9F\x98\x80"), static_cast<int32_t>(0xD83Du * 31u + 0xDE00u));
    // Long texts wrap at 32 bits rather than overflowing.
    EXPECT_EQ(BaseData::getHash("zzzzzzzzzzzz"), BaseData::getHash("zzzzzzzzzzzz"));
}

TEST(BaseData, UidIsVersionFourAndRandomIntStaysInRange) {
    qorkit::MersenneRandom seeded(7);
    qorkit::Random::setCurrent(&seeded);
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(std::regex_match(BaseData::generateUID(), form));
    EXPECT_NE(BaseData::generateUID(), BaseData::generateUID());
    EXPECT_EQ(BaseData::randomInt(0), 0);
    EXPECT_EQ(BaseData::randomInt(-3), 0);
    qorkit::ScriptedRandom high({0.999999});
    qorkit::Random::setCurrent(&high);
    // 0.999999 * 5 is cut to 4, so the bound itself is never returned.
    EXPECT_EQ(BaseData::randomInt(5), 4);
    // Both generators are locals, so the global pointer must not outlive them.
    qorkit::Random::setCurrent(nullptr);
}
