// Texts from outside made to fit: names of any length and script in the game's own font become
// something it draws, within the lines and width given, never blank; a font without an ellipsis
// cuts with three dots.
#include "BitmapFontFixture.h"

#include "qorkit/runtime/Utf8.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORTextFit.h"
#include "qorkit/text/QORTextUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

using namespace qorkit;
using namespace qorkit::text;

namespace {

class TextFit : public ::testing::Test {
protected:
    void TearDown() override { assets::QORAssets::_resetForTests(); }
    // The bundle's rounded font, the one the player cards use by default.
    static Ref<QORBitmapFont> gameFont() {
        const char* bundle = std::getenv("KQ_BUNDLE_DIR");
        const std::filesystem::path dir(bundle ? bundle : "");
        assets::QORAssets::_resetForTests();
        assets::QORAssets::setByteReader([dir](const std::string& path) -> std::optional<std::vector<uint8_t>> {
            std::ifstream in(dir / path, std::ios::binary);
            if (!in) return std::nullopt;
            return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        });
        return make<QORBitmapFont>(std::string("kqcore/assets/fonts/rounded.fnt"));
    }
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
};

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST_F(TextFit, ANameOfAnyLengthOrScriptFitsItsLinesAndShowsSomething) {
    Ref<QORBitmapFont> font = gameFont();
    ASSERT_TRUE(font->getGlyph(0xFFFD) && font->getGlyph(0x2026)) << "the bundle's font lacks its marks";
    // The card's label: size 12.5 in a width of 94, two lines at most.
    constexpr double SIZE = 12.5, WIDTH = 94;
    constexpr int MAX_LINES = 2;
    struct Case {
        std::string name;
        std::string shown;  // empty: only the general rules are checked
    };
    const Case cases[] = {
        {"Mia", "Mia"},
        {"Zoë Ō'Brien", "Zoë Ō'Brien"},
        {repeat("a", 300), ""},
        {repeat("Anna ", 60), ""},
        {"\u0645\u062D\u0645\u062F", "\uFFFD\uFFFD\uFFFD\uFFFD"},               // Arabic: one mark a letter
        {"Mia \U0001F431", "Mia \uFFFD"},                                      // an emoji
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467", "\uFFFD\uFFFD\uFFFD"},  // joined emoji: no mark for the joiners
        {"\U0001F44D\U0001F3FD", "\uFFFD"},                                    // a skin tone modifies its emoji
        {"Rene\u0301", "Rene"},                                                // a combining accent the font lacks
        {"Ann\nBen\tCal", "Ann Ben Cal"},                                      // breaks and tabs are spaces
        {"L\u00E9a \u0645\u062D\u0645\u062F \U0001F431 " + repeat("x", 40), ""},
    };
    for (const Case& c : cases) {
        const std::string fitted = QORTextFit::fitLines(c.name, *font, SIZE, WIDTH, MAX_LINES);
        const std::string head = c.name.substr(0, 24);
        if (!c.shown.empty()) {
            EXPECT_EQ(fitted, c.shown) << head;
        }
        ASSERT_FALSE(fitted.empty()) << head;
        const std::vector<std::string> shown = lines(fitted);
        EXPECT_LE(shown.size(), std::size_t(MAX_LINES)) << head;
        for (const std::string& line : shown) {
            EXPECT_LE(QORTextUtils::getWidthForString(line, *font, SIZE), WIDTH) << head << ": " << line;
            for (std::size_t pos = 0; pos < line.size();) {
                const char32_t cp = Utf8::decode(line, pos);
                EXPECT_TRUE(font->getGlyph(static_cast<int>(cp))) << head << ": U+" << std::hex << uint32_t(cp);
            }
        }
        if (Utf8::length(c.name) > 100) {
            EXPECT_EQ(fitted.substr(fitted.size() - 3), "\u2026") << head;
        }
    }
}

TEST_F(TextFit, AFontWithoutAnEllipsisCutsWithThreeDots) {
    fixtures::serveBitmapFont();  // "o", "l", "." and the space, design size 20
    Ref<QORBitmapFont> font = make<QORBitmapFont>(std::string("fonts/fixture.fnt"));
    const std::string fitted = QORTextFit::fitLines("llllllllll", *font, 20, 40, 1);
    EXPECT_EQ(fitted, "ll...");
    EXPECT_LE(QORTextUtils::getWidthForString(fitted, *font, 20), 40);
}

}  // namespace
