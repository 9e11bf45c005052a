/*
 * Checks text handling at the byte, code point and string level. The UTF-8 tests share one string
 * with characters of every encoded width, so an index in code points cannot be confused with a
 * byte offset. The case and string helpers are then checked against tables and single examples.
 */
#include "qorkit/runtime/StringUtils.h"
#include "qorkit/runtime/UnicodeCase.h"
#include "qorkit/runtime/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qorkit;

namespace {
// "añ€😀x": 1, 2, 3 and 4 bytes per code point, then ASCII.
const std::string kMixed = "a\xc3\xb1\xe2\x82\xac\xf0\x9f\x98\x80x";
}  // namespace

TEST(Utf8, WalksMultiByteText) {
    std::vector<char32_t> seen;
    std::vector<std::size_t> offsets;
    // offset() is in bytes: widths 1, 2, 3 and 4 put the five starts at 0, 1, 3, 6 and 10.
    for (auto it = Utf8::codePoints(kMixed).begin(); it != Utf8::codePoints(kMixed).end(); ++it) {
        seen.push_back(*it);
        offsets.push_back(it.offset());
    }
    EXPECT_EQ(seen, (std::vector<char32_t>{U'a', 0xF1, 0x20AC, 0x1F600, U'x'}));
    EXPECT_EQ(offsets, (std::vector<std::size_t>{0, 1, 3, 6, 10}));
    EXPECT_EQ(Utf8::length(kMixed), 5u);
    EXPECT_EQ(Utf8::charCodeAt(kMixed, 3), char32_t(0x1F600));
    EXPECT_EQ(Utf8::charCodeAt(kMixed, 5), std::nullopt);
    EXPECT_EQ(Utf8::charAt(kMixed, 2), "\xe2\x82\xac");
    // Byte 6 is where the four-byte code point starts, so the tail holds it and the x.
    EXPECT_EQ(Utf8::encode(0x1F600) + Utf8::encode(U'x'), kMixed.substr(6));
    EXPECT_EQ(Utf8::indexOf(kMixed, "x"), 4);
    // The ñ is at code point 1, before the start position 2.
    EXPECT_EQ(Utf8::indexOf(kMixed, "\xc3\xb1", 2), -1);
    // The text is "ñañ": the last ñ is code point 2, though it starts at byte 3.
    EXPECT_EQ(Utf8::lastIndexOf("\xc3\xb1" "a\xc3\xb1", "\xc3\xb1"), 2);
}

TEST(Utf8, MalformedBytesReadAsReplacementOneByteEach) {
    // Each bad byte yields one U+FFFD and reading resumes at the very next byte, so a cut-off
    // sequence never swallows the valid character after it.
    const struct {
        std::string text;
        std::vector<char32_t> cps;
    } cases[] = {
        {"\xff" "a", {0xFFFD, U'a'}},
        {"\xc3", {0xFFFD}},                       // cut short at the end
        {"\xe2\x82" "b", {0xFFFD, 0xFFFD, U'b'}},  // cut short before ASCII
        {"\xc0\xaf", {0xFFFD, 0xFFFD}},           // overlong
        {"\xed\xa0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},  // surrogate
    };
    for (const auto& c : cases) {
        std::vector<char32_t> got;
        for (char32_t cp : Utf8::codePoints(c.text)) got.push_back(cp);
        EXPECT_EQ(got, c.cps) << c.text;
    }
}

TEST(Utf8, SubstrAndSubstringByCodePoint) {
    // For substr b is a length, for substring an end index. With 5 code points, a = -2 counts from
    // the end for substr, giving start 3, but is clamped to 0 by substring. With (1, -1) substr
    // stops one short of the end, while substring clamps -1 to 0 and swaps to the range 0 to 1,
    // "a".
    const struct {
        long a;
        std::optional<long> b;
        const char* substr;
        const char* substring;
    } cases[] = {
        {1, 2, "\xc3\xb1\xe2\x82\xac", "\xc3\xb1"},
        {3, std::nullopt, "\xf0\x9f\x98\x80x", "\xf0\x9f\x98\x80x"},
        {-2, std::nullopt, "\xf0\x9f\x98\x80x", "a\xc3\xb1\xe2\x82\xac\xf0\x9f\x98\x80x"},
        {1, -1, "\xc3\xb1\xe2\x82\xac\xf0\x9f\x98\x80", "a"},
        {4, 1, "x", "\xc3\xb1\xe2\x82\xac\xf0\x9f\x98\x80"},
        {9, 2, "", "\xe2\x82\xac\xf0\x9f\x98\x80x"},  // start past the end: clamped, then swapped
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::substr(kMixed, c.a, c.b), c.substr) << c.a;
        EXPECT_EQ(Utf8::substring(kMixed, c.a, c.b), c.substring) << c.a;
    }
}

TEST(UnicodeCase, LowerAndUpperByTable) {
    // Each pair must convert both ways, so only letters with a one-to-one mapping belong here.
    const struct {
        const char* upper;
        const char* lower;
    } pairs[] = {
        {"ABC XYZ 123", "abc xyz 123"},
        {"ÀÉÎÕÜÞ", "àéîõüþ"},
        {"ĒĪŌŪŒ", "ēīōūœ"},
        {"ŸČŽ", "ÿčž"},
        {"ΑΒΓΔΩΆΏ", "αβγδωάώ"},
        {"ЖЁЯЄ", "жёяє"},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(UnicodeCase::toLowerCase(p.upper), p.lower) << p.upper;
        EXPECT_EQ(UnicodeCase::toUpperCase(p.lower), p.upper) << p.lower;
    }
    // Mappings that do not go both ways: ß stays as it is, and ς and ı become Σ and I. The signs ×
    // and ÷ lie 0x20 apart like letter pairs in that range, yet must not change.
    EXPECT_EQ(UnicodeCase::toUpperCase("ßς×÷ı"), "ßΣ×÷I");
    EXPECT_EQ(UnicodeCase::toLowerCase("İ\xff"), "i\xff");  // malformed bytes kept as they are
}

TEST(StringUtils, SplitJoinTrimReplace) {
    // An empty delimiter splits by code point, keeping the two bytes of ñ together. Empty text
    // gives one empty part with a real delimiter, but no parts with an empty one.
    const struct {
        const char* text;
        const char* delimiter;
        std::vector<std::string> parts;
    } splits[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {"", ",", {""}},
        {",a,", ",", {"", "a", ""}},
        {"a--b--", "--", {"a", "b", ""}},
        {"a\xc3\xb1" "b", "", {"a", "\xc3\xb1", "b"}},
        {"", "", {}},
    };
    for (const auto& s : splits) EXPECT_EQ(StringUtils::split(s.text, s.delimiter), s.parts) << s.text;

    EXPECT_EQ(StringUtils::join({"a", "b", ""}, ", "), "a, b, ");
    EXPECT_EQ(StringUtils::trim(" \t\r\n x y \v\f"), "x y");
    EXPECT_EQ(StringUtils::ltrim("  x "), "x ");
    EXPECT_EQ(StringUtils::rtrim("  x "), "  x");
    EXPECT_EQ(StringUtils::trim("\xc2\xa0x"), "\xc2\xa0x");  // no-break space is not trimmed
    EXPECT_EQ(StringUtils::replace("a.b.c", ".", "::"), "a::b::c");
    // An empty search text matches between characters only, not at the ends.
    EXPECT_EQ(StringUtils::replace("ab", "", "-"), "a-b");
    EXPECT_TRUE(StringUtils::startsWith("prefix", "pre"));
    EXPECT_FALSE(StringUtils::startsWith("pr", "pre"));
    EXPECT_TRUE(StringUtils::endsWith("file.png", ".png"));
    EXPECT_FALSE(StringUtils::endsWith("g", ".png"));
}
