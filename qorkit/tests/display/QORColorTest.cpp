/*
 * Checks colour building, parsing, mixing and channel access on 0xAARRGGBB values. Builders run
 * through one table of results, with inputs out of range and malformed text among them. The second
 * test covers the readers and a setter that changes the colour in place.
 */
#include "qorkit/core/QORColor.h"

#include <gtest/gtest.h>

using qorkit::core::QORColor;

TEST(QORColor, BuildersRoundAndLimit) {
    struct Case {
        const char* what;
        QORColor::Color got, expected;
    };
    // Fractions are scaled by 255 and rounded: 0.55 gives 140.25, so 0x8C, and 0.12 gives 30.6, so
    // 0x1F. Hex text is read as a plain number: six digits leave alpha at 0, and "#f80" is 0xF80,
    // not widened to six digits.
    const Case cases[] = {
        {"fractions", QORColor::fromRGBAf(0.55, 0.2, 0.12), 0xFF8C331F},
        {"light grey", QORColor::fromRGBAf(0.9, 0.9, 0.9), 0xFFE6E6E6},
        {"half alpha", QORColor::fromRGBAf(1, 1, 1, 0.5), 0x80FFFFFF},
        {"127.5 rounds up", QORColor::fromRGBAf(0.5, 0, 0), 0xFF800000},
        {"fractions limited", QORColor::fromRGBAf(2, -1, 0.5), 0xFFFF0080},
        {"bytes limited", QORColor::fromRGBA(300, -5, 128), 0xFFFF0080},
        {"hash hex", QORColor::fromHex("#FF8800"), 0x00FF8800},
        {"0x hex", QORColor::fromHex("0xFFFFFF"), 0x00FFFFFF},
        {"eight digits", QORColor::fromHex("ff8800cc"), 0xFF8800CC},
        {"three digits", QORColor::fromHex("#f80"), 0x00000F80},
        {"stops at z", QORColor::fromHex("0xFF8800zz"), 0x00FF8800},
        {"empty", QORColor::fromHex(""), 0},
        {"no digits", QORColor::fromHex("xyz"), 0},
        {"negative hue", QORColor::fromHSV(-60, 1, 1), 0xFFFF00FF},
        {"full turn", QORColor::fromHSV(360, 1, 1), 0xFFFF0000},
        {"green", QORColor::fromHSV(120, 1, 1), 0xFF00FF00},
        {"orange", QORColor::fromHSV(30, 0.5, 1), 0xFFFFBF80},
        {"dim blue", QORColor::fromHSV(200, 1, 0.5, 0.5), 0x80005580},
        {"lerp middle", QORColor::lerp(QORColor::BLACK, QORColor::WHITE, 0.5), 0xFF808080},
        {"lerp past end", QORColor::lerp(0xFF102030, 0xFF405060, 2), 0xFF405060},
        {"lerp before start", QORColor::lerp(0xFF102030, 0xFF405060, -1), 0xFF102030},
        {"default", QORColor::_new(), 0xFF000000},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what << std::hex << " got " << c.got;
}

TEST(QORColor, ChannelReaders) {
    EXPECT_DOUBLE_EQ(QORColor::get_h(0xFFFF00FF), 300);
    EXPECT_DOUBLE_EQ(QORColor::get_h(0xFF777777), 0);
    EXPECT_DOUBLE_EQ(QORColor::get_s(QORColor::BLACK), 0);
    // Value is read on the byte scale, 0x80 = 128, while fromHSV takes it as a fraction.
    EXPECT_DOUBLE_EQ(QORColor::get_v(0xFF804020), 128);
    EXPECT_DOUBLE_EQ(QORColor::get_af(0x80000000), 128 / 255.0);
    QORColor::Color c = QORColor::BLACK;
    // The setter returns the fraction it was given, not the stored one: 0.5 × 255 = 127.5 is kept
    // as 128, which would read back as about 0.502.
    EXPECT_DOUBLE_EQ(QORColor::set_rf(c, 0.5), 0.5);
    EXPECT_EQ(c, 0xFF800000u);
}
