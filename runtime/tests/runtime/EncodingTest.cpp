/*
 * Checks Md5, Base64, Uuid and DateText against fixed expected texts. The tables hold input and
 * result side by side, and the Uuid test uses scripted random sources to make its output
 * predictable.
 */
#include "qorkit/runtime/Base64.h"
#include "qorkit/runtime/DateText.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/Md5.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/runtime/Uuid.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

using namespace qorkit;

TEST(Md5, KnownVectors) {
    const struct {
        // A std::string and not a char pointer, so the row holding a NUL byte keeps both of its
        // bytes.
        std::string in;
        const char* hex;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {std::string("\0\xff", 2), "d07d34efac6328007ad67c7e0a985e00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Md5::hex(c.in), c.hex) << c.in;
}

TEST(Base64, RfcVectorsBothWays) {
    const struct {
        std::string bytes;
        const char* text;
    } cases[] = {
        {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe\xfd", "//79"},
        {std::string("\0\x10\x83", 3), "ABCD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::encode(c.bytes), c.text);
        EXPECT_EQ(Base64::decode(c.text), c.bytes) << c.text;
    }
    // Six characters are one full group and two left over, which carry the final byte.
    EXPECT_EQ(Base64::decode("Zm9vYg"), "foob");  // padding may be left off
}

TEST(Base64, DecodeRejectsBadInput) {
    const struct {
        const char* text;
        // A part of the message, not all of it. In "Zm9vY" the single character left over holds 6
        // bits, too few for a byte; "Zg=" fails because padding, once used, must complete the
        // group of 4.
        const char* says;
    } cases[] = {
        {"Zm9v!", "'!' at offset 4"},
        {"Zm=v", "'=' at offset 2"},
        {"Z===", "'=' at offset 1"},
        {"Zm9vY", "length 5"},
        {"Zg=", "multiple of 4"},
        {"Zm9 v", "' ' at offset 3"},
    };
    for (const auto& c : cases) {
        try {
            Base64::decode(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const Error& e) {
            EXPECT_NE(e.message().find(c.says), std::string::npos) << e.message();
        }
    }
}

TEST(Uuid, Version4Text) {
    ScriptedRandom zeros({0.0});
    // 0.99999 * 256 is 255.99, so each byte is 255. Together with the all-zero source this shows
    // which bits are fixed: the version digit stays 4, and the variant digit goes from 8 to b.
    ScriptedRandom ones({0.99999});
    EXPECT_EQ(Uuid::v4(zeros), "00000000-0000-4000-8000-000000000000");
    EXPECT_EQ(Uuid::v4(ones), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::string a = Uuid::v4(), b = Uuid::v4();
    EXPECT_TRUE(std::regex_match(a, shape)) << a;
    // Two separate draws from the system must not give the same id.
    EXPECT_NE(a, b);
}

TEST(DateText, UtcTexts) {
    const struct {
        double seconds;
        const char* iso;
        const char* plain;
    } cases[] = {
        {0, "1970-01-01T00:00:00.000Z", "1970-01-01 00:00:00"},
        {951782400, "2000-02-29T00:00:00.000Z", "2000-02-29 00:00:00"},
        {1700000000.999, "2023-11-14T22:13:20.000Z", "2023-11-14 22:13:20"},
        {4102444799, "2099-12-31T23:59:59.000Z", "2099-12-31 23:59:59"},
    };
    for (const auto& c : cases) {
        // Fractions of a second are dropped, not rounded: 1700000000.999 prints as 20.000, not 21.
        // The 2000-02-29 row covers a century year that is a leap year, being divisible by 400.
        EXPECT_EQ(DateText::isoUtc(c.seconds), c.iso);
        EXPECT_EQ(DateText::utc(c.seconds), c.plain);
    }
}
