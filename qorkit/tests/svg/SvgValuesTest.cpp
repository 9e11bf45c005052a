/*
 * Feeds short strings to the token scanner and the SVG value readers and compares the exact
 * results, refused input included. Most tests walk a table of cases and print the input text on a
 * mismatch. Static readers are called on the class, while colours and paths go through reader(),
 * which hands out a quiet or a verbose instance over one empty document. The trace callback is
 * static and shared by both instances, so a test that installs one sets it back to null before it
 * returns.
 */
#include "qorkit/display/SVGData.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cmath>
#include <optional>

using namespace qorkit;
using display::StringScanner;
using display::SVGData;

namespace {

// A reader over an empty document gives access to the instance readers.
SVGData& reader(bool verbose = false) {
    // The document is declared ahead of the two readers built on it. Statics are destroyed in
    // reverse order, so it outlives them.
    static tinyxml2::XMLDocument doc;
    static SVGData quiet(doc), loud(doc, true);
    return verbose ? loud : quiet;
}

// A rejected path becomes "null" while a valid path without commands prints as "", so the tables
// below can tell the two apart.
std::string pathText(const std::string& d) {
    Ref<geom::Path> p = reader().parsePath(d);
    return p ? p->toString() : "null";
}

}  // namespace

TEST(StringScanner, TokensDividersAndStrictErrors) {
    // Leading blanks are skipped and the plus sign stays in the token. The scan stops on the comma
    // without consuming it, and the following scanFloat() steps over it to read 4. At the end of
    // the text the current character code is 0.
    StringScanner s("  +3.25,4", 0, true);
    EXPECT_EQ(s.scanNumber().value_or("?"), "+3.25");
    EXPECT_EQ(s.get_currentChar(), ",");
    EXPECT_EQ(s.scanFloat(), 4);
    EXPECT_TRUE(s.get_complete());
    EXPECT_EQ(s.get_currentCharCode(), 0);

    StringScanner letters("abc", 0, true);
    // A failed scanFloat() answers negative infinity, not NaN, and a strict scanner also sets its
    // error flag, which reset() clears.
    EXPECT_EQ(letters.scanFloat(), -INFINITY);
    EXPECT_TRUE(letters.error);
    letters.reset();
    EXPECT_FALSE(letters.error);
    EXPECT_EQ(letters.scanLetter().value_or("?"), "a");

    StringScanner loose("x", 0, false);
    EXPECT_FALSE(loose.scanNumber());
    EXPECT_FALSE(loose.error);  // only a strict scanner records failures

    struct Case {
        const char* text;
        std::vector<std::string> tokens;
    };
    // A minus sign starts a new token, so "10-5" gives two, but a second dot does not end one, so
    // "1.2.3" stays whole. A token cannot begin with a dot, so ".5" gives none. "1e2" yields "1",
    // then the loop ends at the "e".
    const Case cases[] = {
        {"10-5", {"10", "-5"}}, {"1.2.3", {"1.2.3"}}, {"\t7\n,\r8", {"7", "8"}}, {".5", {}}, {"1e2", {"1"}},
    };
    for (const Case& c : cases) {
        StringScanner t(c.text);
        std::vector<std::string> got;
        while (auto tok = t.scanNumber()) got.push_back(*tok);
        EXPECT_EQ(got, c.tokens) << c.text;
    }

    StringScanner ints("7.9");
    EXPECT_EQ(ints.scanInt(), 7);
    StringScanner paren("rotate(9)");
    // skipTo() stops on the character it finds, not after it. The next scan therefore begins with
    // the bracket and ends before the stop character, giving "(9".
    EXPECT_TRUE(paren.skipTo("("));
    EXPECT_EQ(paren.get_currentChar(), "(");
    EXPECT_EQ(paren.scanToCharCode(')').value_or("?"), "(9");
    EXPECT_FALSE(paren.skipTo("["));
}

TEST(SVGValues, Colours) {
    struct Case {
        const char* text;
        uint32_t argb;
    };
    // Three-digit colours double each digit: "#0f8" becomes 00FF88. Every result but "none" and
    // "transparent" is opaque: the 0.5 in rgba() and the leading 80 of the eight-digit form are
    // both replaced by FF. Names are case-sensitive, so "Red" falls back to opaque black, as do
    // malformed digits and percentages.
    const Case cases[] = {
        {"#0f8", 0xFF00FF88},     {"#102030", 0xFF102030},  {"teal", 0xFF008080},     {"rgb(255, 0, 16)", 0xFFFF0010},
        {"rgba(1,2,3,0.5)", 0xFF010203}, {"none", 0},       {"transparent", 0},       {"Red", 0xFF000000},
        {"#zz", 0xFF000000},      {"rgb(50%,0,0)", 0xFF000000}, {"grey", 0xFF808080}, {"#80ff0000", 0xFFFF0000},
        {"rgb(300,0,0)", 0xFF2C0000},  // no clamping: 300 * 65536 spills into the alpha byte, which is then set
    };
    for (const Case& c : cases) EXPECT_EQ(reader().parseColor(c.text), c.argb) << c.text;
    EXPECT_EQ(SVGData::_colorCodesByName().size(), 149u);

    std::vector<std::string> traced;
    // The callback captures a local by reference, so it must be removed before the test ends. Both
    // readers parse the same bad colour, but only the verbose one reports it, hence a single line.
    SVGData::trace() = [&](const std::string& m) { traced.push_back(m); };
    reader(true).parseColor("Red");
    reader().parseColor("Red");
    SVGData::trace() = nullptr;
    EXPECT_EQ(traced, (std::vector<std::string>{"SVG: Unknown color format 'Red'"}));
}

TEST(SVGValues, Transforms) {
    struct Case {
        const char* text;
        std::optional<nme::geom::Matrix> m;
    };
    // 30 degrees in radians. The rotation case expects a and d near 0.866, b at 0.5 and c at -0.5.
    const double s30 = std::sin(M_PI / 6), c30 = std::cos(M_PI / 6);
    const Case cases[] = {
        {"translate(10, 20)", nme::geom::Matrix(1, 0, 0, 1, 10, 20)},
        {"scale(2 3)", nme::geom::Matrix(2, 0, 0, 3, 0, 0)},
        {"scale(2)", std::nullopt},  // both numbers are needed
        {"matrix(1,2,3,4,5,6)", nme::geom::Matrix(1, 2, 3, 4, 5, 6)},
        {"rotate(30 5 5)", nme::geom::Matrix(c30, s30, -s30, c30, 0, 0)},  // the centre is not read
        {"skewX(45)", nme::geom::Matrix(1, 0, 1, 1, 0, 0)},
        {"skewY(45)", nme::geom::Matrix(1, 1, 0, 1, 0, 0)},
        {"translate(1,2) scale(9,9)", nme::geom::Matrix(1, 0, 0, 1, 1, 2)},  // one function only
        {"flip(1)", std::nullopt},
        {"translate", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto m = SVGData::parseTransform(c.text);
        // Stops the test on a mismatch, because the comparisons below dereference both optionals.
        // A case where both are empty has already passed.
        ASSERT_EQ(m.has_value(), c.m.has_value()) << c.text;
        if (!m) continue;
        // The four linear terms can come from sine, cosine or tangent, so they get a tolerance;
        // tan(45°) need not be exactly 1. The offsets are compared exactly.
        EXPECT_NEAR(m->a, c.m->a, 1e-12) << c.text;
        EXPECT_NEAR(m->b, c.m->b, 1e-12) << c.text;
        EXPECT_NEAR(m->c, c.m->c, 1e-12) << c.text;
        EXPECT_NEAR(m->d, c.m->d, 1e-12) << c.text;
        EXPECT_EQ(m->tx, c.m->tx) << c.text;
        EXPECT_EQ(m->ty, c.m->ty) << c.text;
    }
}

TEST(SVGValues, StylesPointsNumbersAndRegistry) {
    using Styles = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(SVGData::parseStyles("fill:#fff; stroke:red"), (Styles{{"fill", "#fff"}, {"stroke", "red"}}));
    // The blanks around the name are dropped, so both entries count as "fill" and the later value
    // wins. "broken" has no colon and is left out.
    EXPECT_EQ(SVGData::parseStyles(" fill : blue ;fill:red;broken"), (Styles{{"fill", "red"}}));
    // Blanks at the end of a value are kept.
    EXPECT_EQ(SVGData::parseStyles("stroke-width:2 ;"), (Styles{{"stroke-width", "2 "}}));

    EXPECT_EQ(SVGData::parsePoints("0,0 10,0 10,10")->toString(), "M 0, 0, L 10, 0, L 10, 10");
    // A last x without its y is dropped, and the points before it stand.
    EXPECT_EQ(SVGData::parsePoints("0,0 10")->toString(), "M 0, 0");
    EXPECT_EQ(SVGData::parsePoints("1 2 3 4 ")->toString(), "M 1, 2, L 3, 4");

    // Text after the number is ignored, so "50%" reads as 50 and not 0.5. Text with no leading
    // number gives NaN, which needs isnan() because NaN never equals itself.
    EXPECT_EQ(SVGData::parseFloat("10px"), 10);
    EXPECT_EQ(SVGData::parseFloat("50%"), 50);
    EXPECT_TRUE(std::isnan(SVGData::parseFloat("px")));

    SVGData::registerAttribs();
    // Attributes are looked up by name and element together, and a pair that is not registered
    // gives null.
    EXPECT_EQ(SVGData::getAttribDef("cx", "rect"), nullptr);
    ASSERT_NE(SVGData::getAttribDef("x", "rect"), nullptr);
    EXPECT_EQ(SVGData::getAttribDef("x", "rect")->type, 1);
    EXPECT_EQ(SVGData::getAttribDef("transform", "g")->inheritType, 1);
    EXPECT_EQ(SVGData::getAttribDef("points", "polygon")->type, 5);
    EXPECT_EQ(SVGData::getAttribDef("xlink:href", "use")->type, 8);
}

TEST(SVGPathData, CommandsAndRejections) {
    struct Case {
        const char* d;
        const char* expected;
    };
    // Relative commands add to the current point, and z writes an explicit line back to the start.
    // S mirrors the last control point: (10,10) about (10,0) gives (10,-10). After a line it uses
    // the current point instead. Blank text is an empty path, but one bad command rejects the
    // whole path, as do coordinates repeated without a letter, an exponent or a missing number.
    const Case cases[] = {
        {"M10,10 l5,0 l0,5 z", "M 10, 10, L 15, 10, L 15, 15, L 10, 10"},
        {"M0 0 H10 V10 h-10 z", "M 0, 0, L 10, 0, L 10, 10, L 0, 10, L 0, 0"},
        {"M0,0 C0,10 10,10 10,0 S20,-10 20,0", "M 0, 0, C 0, 10, 10, 10, 10, 0, C 10, -10, 20, -10, 20, 0"},
        {"M0,0 L10,0 S20,10 20,0", "M 0, 0, L 10, 0, C 10, 0, 20, 10, 20, 0"},
        {"m5,5 c1,1 2,2 3,3", "M 5, 5, C 6, 6, 7, 7, 8, 8"},
        {"M1,1 L2,2 \n  ", "M 1, 1, L 2, 2"},
        {"M0,0v-5H3", "M 0, 0, L 0, -5, L 3, -5"},
        {"", ""},
        {" ,\t\n", ""},
        {"M0,0 L10,10 20,20", "null"},
        {"M0,0 A5,5 0 0 1 10,10", "null"},
        {"M0,0 Q1,1 2,2", "null"},
        {"M0,0 L1e2,0", "null"},
        {"10,10", "null"},
        {"M0", "null"},
        {"L5", "null"},
    };
    for (const Case& c : cases) EXPECT_EQ(pathText(c.d), c.expected) << c.d;

    std::vector<std::string> traced;
    SVGData::trace() = [&](const std::string& m) { traced.push_back(m); };
    reader(true).parsePath("M0,0 A5,5 0 0 1 10,10");
    reader(true).parsePath("M0");
    reader().parsePath("M0,0 T1,1");
    SVGData::trace() = nullptr;
    // An unknown command is named by its letter and a missing number quotes the whole path, one
    // line each. The third path goes to the quiet reader and adds nothing.
    EXPECT_EQ(traced, (std::vector<std::string>{"SVG: Unknown path command A", "SVG: Failed to parse path 'M0'"}));
}
