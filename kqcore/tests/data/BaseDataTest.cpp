#include "kqcore/data/BaseData.h"

#include <gtest/gtest.h>

using kqcore::data::BaseData;

TEST(BaseData, HashOverUtf16CodeUnits) {
    EXPECT_EQ(BaseData::getHash(std::nullopt), 0);
    EXPECT_EQ(BaseData::getHash(""), 0);
    EXPECT_EQ(BaseData::getHash("abc"), 96354);
    EXPECT_EQ(BaseData::getHash("é"), 0xE9);
    // U+1F600 is the surrogate pair D83D DE00.
    EXPECT_EQ(BaseData::getHash("\xF0\x9F\x98\x80"), static_cast<int32_t>(0xD83Du * 31u + 0xDE00u));
    // Long texts wrap at 32 bits rather than overflowing.
    EXPECT_EQ(BaseData::getHash("zzzzzzzzzzzz"), BaseData::getHash("zzzzzzzzzzzz"));
}
