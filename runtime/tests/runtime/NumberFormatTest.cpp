/*
 * Pins conversion between numbers and text with tables of exact results, where each failure prints
 * the row's text. Formatting covers doubles, 64-bit integers and dynamic values; parsing covers a
 * leading float or integer with any trailing text ignored.
 */
#include "qorkit/runtime/NumberFormat.h"

#include "qorkit/runtime/Dynamic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace qorkit;

TEST(NumberFormat, FloatsAsTheRuntimeWritesThem) {
    const double inf = std::numeric_limits<double>::infinity();
    // The rows show 15 significant digits: 0.1 + 0.2 comes out as 0.3, and 1.0 / 3 stops after
    // fifteen 3s. 999999999999999 is still written plainly while 1e15 takes an exponent; at the
    // small end 0.0001 is plain and 1e-5 is not.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},
        {1.0, "1"},
        {1e21, "1e+21"},
        {-0.0, "-0"},
        {std::nan(""), "NaN"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345678.0, "1.23456789012346e+17"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
        {-2.5, "-2.5"},
        {1e15, "1e+15"},
        {999999999999999.0, "999999999999999"},
        {0.1 + 0.2, "0.3"},
        {1e-5, "1e-05"},
        {0.0001, "0.0001"},
        {100.0, "100"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value), c.text) << c.text;
    // Integers keep all 18 digits, unlike the double of the same value above.
    EXPECT_EQ(formatInt(123456789012345678LL), "123456789012345678");
}

TEST(NumberFormat, TextOfDynamicValues) {
    const struct {
        Dynamic value;
        const char* text;
    } cases[] = {
        {Dynamic(), "null"},
        {Dynamic::undefined(), "null"},
        {true, "true"},
        {false, "false"},
        {7, "7"},
        {int64_t{123456789012345678LL}, "123456789012345678"},
        {1.0, "1"},
        {0.5, "0.5"},
        {"text", "text"},
        {Dynamic::array({1, "a", Dynamic()}), "[1,a,null]"},
        {Dynamic::object({{"x", 1}, {"y", 2.5}}), "{ x => 1, y => 2.5 }"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.toString(), c.text) << c.text;
}

TEST(NumberFormat, ParseFloatReadsTheLeadingNumber) {
    // An exponent counts only when digits follow it, so "1e+" gives 1. Hex is not read here:
    // "0x10" stops at the x and gives 0.
    const struct {
        const char* text;
        double value;  // NaN where nothing is read
    } cases[] = {
        {"3.5", 3.5},       {"  -12.25e1xyz", -122.5}, {"+4", 4},      {".5", 0.5},   {"5.", 5},
        {"1e", 1},          {"1e+", 1},                {"2E-2", 0.02}, {"12px", 12},  {"0x10", 0},
        {"1e400", HUGE_VAL}, {"-1e-400", -0.0},        {"", NAN},      {"abc", NAN},  {".", NAN},
        {"-", NAN},         {"e5", NAN},               {"\t\n7", 7},
    };
    for (const auto& c : cases) {
        double got = parseFloat(c.text);
        // NaN compares unequal to itself, so these rows need isnan instead of EXPECT_EQ.
        if (std::isnan(c.value)) EXPECT_TRUE(std::isnan(got)) << c.text << " gave " << got;
        else EXPECT_EQ(got, c.value) << c.text;
    }
}

TEST(NumberFormat, ParseIntReadsTheLeadingInteger) {
    // Values beyond 32 bits wrap: 4294967297 is 2^32 + 1 and gives 1. nullopt means no leading
    // digits, while a bare "0x" still yields its 0.
    const struct {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"42", 42},          {"  -17abc", -17},  {"+8", 8},         {"12.7", 12},
        {"0x1F", 31},        {"0XfF", 255},      {"-0x10", -16},    {"0x", 0},
        {"0xg", 0},          {"007", 7},         {"2147483647", 2147483647},
        {"2147483648", INT32_MIN},               {"4294967297", 1}, {"", std::nullopt},
        {"abc", std::nullopt}, {"-", std::nullopt}, {" x1", std::nullopt}, {"0xFFFFFFFF", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(parseInt(c.text), c.value) << c.text;
}
