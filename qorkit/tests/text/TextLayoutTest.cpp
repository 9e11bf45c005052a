/*
 * Checks how text is broken into lines, aligned, measured, underlined and drawn to a bitmap, using
 * a font with glyphs so simple that the numbers can be worked out by hand. The line records from
 * getLines() are the shared currency: the underline drawing and the hit test both take them as
 * input. Two kinds of width appear. A laid-out line ends at the right edge of its last glyph, so
 * "lo" is 10 + 12 = 22, while getWidthForString() adds up whole advances and gives 10 + 14 = 24.
 */
#include "BitmapFontFixture.h"

#include "qorkit/geom/QORRect.h"
#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/sys/flash/Node.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORTextUtils.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace qorkit;
using namespace qorkit::text;

namespace {

// Fixture font at its design size 20 (scale 1), in font units = pixels:
//   l: right 10, advance 10, height 16; o: right 12, advance 14, height 14; space: advance 8.
class TextLayout : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::serveBitmapFont();
        font = make<QORBitmapFont>(std::string("fonts/fixture.fnt"));
    }
    void TearDown() override { assets::QORAssets::_resetForTests(); }

    // A plain copy of one line record, with its tags flattened to text. The number after @ is the
    // tag's position in the line once the markup is taken out.
    struct Line {
        std::string string;
        int x, y, width;
        std::string tags;  // "u@3 /u@5"
    };
    // Width 0 means no wrapping, and the default size 20 keeps the scale at 1.
    std::vector<Line> layout(const std::string& text, double width = 0, int align = 0, double size = 20) {
        std::vector<Line> out;
        for (const Ref<QORTextLineMetrics>& l : QORTextUtils::getLines(text, *font, size, width, align)) {
            std::string tags;
            if (l->tags)
                for (const auto& t : *l->tags)
                    tags += (tags.empty() ? "" : " ") + std::string(t.close ? "/" : "") + t.tag + "@" + std::to_string(t.index);
            out.push_back({l->string, l->x, l->y, l->width, tags});
        }
        return out;
    }

    Ref<QORBitmapFont> font;
};

// Turns the lines into one string, so a failure shows the whole layout at once; no lines at all
// give an empty string.
std::string show(const std::vector<std::tuple<std::string, int, int, int, std::string>>& lines) {
    std::string s;
    for (const auto& [str, x, y, w, tags] : lines)
        s += "[" + str + " x" + std::to_string(x) + " y" + std::to_string(y) + " w" + std::to_string(w) +
             (tags.empty() ? "" : " " + tags) + "]";
    return s;
}

TEST_F(TextLayout, BreaksAlignsAndKeepsTags) {
    struct Case {
        const char* text;
        double width;
        int align;
        const char* expected;
    };
    // Align 1 is right and 2 is centre: 60 units of text in 100 start at 40 or 20. At width 0 the
    // longest line sets the room, so "ll" under "llllll" moves by the same amounts; the unknown
    // value 7 stays left. Spaces at a break or at the start are dropped, and a word wider than the
    // limit stays whole, 70 in 40. In "lo x" the x has no glyph: it stays in the string but adds
    // no width, and the line ends where the inkless space begins, at 24.
    const Case cases[] = {
        {"lol lo", 0, 0, "[lol lo x0 y0 w64]"},
        {"lol lo", 40, 0, "[lol x0 y0 w34][lo x0 y24 w22]"},
        {"lol  lo", 40, 0, "[lol x0 y0 w34][lo x0 y24 w22]"},
        {"   lllllll", 40, 0, "[lllllll x0 y0 w70]"},
        {"llllll", 100, 1, "[llllll x40 y0 w60]"},
        {"llllll", 100, 2, "[llllll x20 y0 w60]"},
        {"llllll\nll", 0, 1, "[llllll x0 y0 w60][ll x40 y24 w20]"},
        {"llllll\nll", 0, 2, "[llllll x0 y0 w60][ll x20 y24 w20]"},
        {"ll", 0, 7, "[ll x0 y0 w20]"},
        {"lol lo <u>ol lo</u>", 0, 0, "[lol lo ol lo x0 y0 w128 u@7 /u@12]"},
        {"lo\n<u>ol</u>", 0, 0, "[lo x0 y0 w22][ x0 y24 w0 u@0][ol x0 y48 w24 /u@2]"},
        {"lo <u>lol lo</u>", 40, 0, "[lo x0 y0 w22][lol x0 y24 w34 u@0][lo x0 y48 w22 /u@2]"},
        {"lo\n\nol\n", 0, 0, "[lo x0 y0 w22][ x0 y24 w0][ol x0 y48 w24]"},
        {"lo <u ol", 0, 0, ""},
        {"", 0, 0, ""},
        {"    ", 0, 0, ""},
        {"lo x", 0, 0, "[lo x x0 y0 w24]"},
    };
    for (const Case& c : cases) {
        std::vector<std::tuple<std::string, int, int, int, std::string>> got;
        for (const Line& l : layout(c.text, c.width, c.align)) got.emplace_back(l.string, l.x, l.y, l.width, l.tags);
        EXPECT_EQ(show(got), c.expected) << '"' << c.text << "\" width " << c.width << " align " << c.align;
    }
}

TEST_F(TextLayout, ScalesIntoDisplayUnitsAndReusesRecords) {
    QORTextUtils::Lines reused;
    for (int i = 0; i < 4; ++i) reused.push_back(make<QORTextLineMetrics>());
    // These copies keep the old records alive after the move below, so finding the same pointers
    // in the result proves that records were reused.
    const QORTextUtils::Lines before = reused;
    QORTextUtils::Lines lines = QORTextUtils::getLines("lo\nol", *font, 30, 0, 0, std::move(reused));
    // Four records went in for two lines; the two left over are not returned.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], before[0]);
    EXPECT_EQ(lines[1], before[1]);
    // The line height of 24 at scale 1.5.
    EXPECT_EQ(lines[1]->y, 36);
    EXPECT_EQ(lines[0]->width, 33);   // ceil(1.5 × 22)
    EXPECT_EQ(lines[0]->height, 24);  // the bar's 16 at 1.5
    EXPECT_EQ(lines[0]->toString(), "{\"lo\", x: 0, y: 0, w: 33, h: 24}");
    EXPECT_TRUE(QORTextUtils::getLines("   ", *font, 20, 0, 0, std::move(lines)).empty());
}

TEST_F(TextLayout, UnderlinesFollowTheTaggedTextAcrossLines) {
    // Draws only the underlines into a bare node and returns its bounds as x, y, width and height.
    // Several underlines come back as the one box around them.
    auto underline = [&](const char* text, double width) {
        QORTextUtils::Lines lines = QORTextUtils::getLines(text, *font, 20, width);
        Ref<sys::flash::Node> node = make<sys::flash::Node>();
        QORTextUtils::drawStylingFromTags(*node, 20, *font, lines);
        geom::QORRect r;
        node->getGeomBounds(r);
        return std::vector<double>{r.x, r.y, r.width, r.height};
    };
    // The link starts after "lol lo " (pen 74) and spans "ol lo" (56), one line height down.
    EXPECT_EQ(underline("lol lo <u>ol lo</u>", 0), (std::vector<double>{74, 24, 56, 2}));
    // Open on the second line, closed on the third: under all of "lol" and then "lo".
    EXPECT_EQ(underline("lo <u>lol lo</u>", 40), (std::vector<double>{0, 48, 34, 26}));
    // Other tags and a close without an open draw nothing.
    EXPECT_EQ(underline("l<b>o</b>l</u>", 0), (std::vector<double>{0, 0, 0, 0}));
}

TEST_F(TextLayout, MeasuresWrapsSplitsAndHitTests) {
    EXPECT_EQ(QORTextUtils::getWidthForString("lo", *font, 20), 24);
    // With several lines the widest counts: three bars, 30, against 24.
    EXPECT_EQ(QORTextUtils::getWidthForString("lo\nlll", *font, 20), 30);
    // The last two arguments are a start and an exclusive end, so only the "o" is measured: 14 at
    // scale 2.
    EXPECT_EQ(QORTextUtils::getWidthForString("lol", *font, 40, 1, 2), 28);
    EXPECT_EQ(QORTextUtils::getWidthForString("lxo", *font, 20, 0, 2), 10);

    EXPECT_EQ(QORTextUtils::wrap("lllll", *font, 20, 25), "ll\nll\nl");
    // wrap() drops a character without a glyph, whereas getLines() keeps it in the string.
    EXPECT_EQ(QORTextUtils::wrap("lxl", *font, 20, 100), "ll");
    // The break goes in before a character that would not fit, even the first one, so the result
    // opens with an empty line.
    EXPECT_EQ(QORTextUtils::wrap("o", *font, 20, 5), "\no");

    struct Split {
        const char* text;
        const char* expected;
    };
    // Open tags are listed outermost first. A close that matches no open tag changes nothing, so
    // "d" is still inside b, and a "<" that is never closed ends the text there.
    const Split splits[] = {
        {"a<b>c</b>d", "a|c[b]|d"},
        {"a<b>c</x>d", "a|c[b]|d[b]"},
        {"<i><u>x</u></i>y<z", "x[i,u]|y"},
    };
    for (const Split& s : splits) {
        std::string got;
        for (const auto& seg : QORTextUtils::getMarkedUpText(s.text)) {
            std::string tags;
            for (const auto& t : seg.tags) tags += (tags.empty() ? "" : ",") + t;
            got += (got.empty() ? "" : "|") + seg.text + (tags.empty() ? "" : "[" + tags + "]");
        }
        EXPECT_EQ(got, s.expected) << s.text;
    }

    const QORTextUtils::Lines lines = QORTextUtils::getLines("llllll\nl", *font, 20);
    struct Hit {
        double x, y;
        int index;
    };
    // The lines are 60 and 10 wide and 24 high. Points on the top edge, the left edge or the
    // bottom at 48 miss, and x 15 misses the second line although the first reaches that far.
    for (const Hit& h : {Hit{10, 0, -1}, Hit{10, 1, 0}, Hit{0, 5, -1}, Hit{5, 30, 1}, Hit{15, 30, -1}, Hit{5, 48, -1}}) {
        EXPECT_EQ(QORTextUtils::getLineIndexUnderPoint(h.x, h.y, lines, 24), h.index) << h.x << "," << h.y;
    }
}

TEST_F(TextLayout, BitmapForStringSizesToTheLines) {
    Ref<sys::flash::Bitmap> b = QORTextUtils::bitmapForString(*font, "lo\nl", 20);
    EXPECT_EQ(b->get_width(), 22);
    // The second line starts 24 down, and its bar ends 18 below that.
    EXPECT_EQ(b->get_height(), 18 + 24);
    // Shifting by 24 leaves the alpha, so this asks for an opaque pixel inside the first bar.
    EXPECT_EQ(b->getPixel32(3, 2 + 5) >> 24, 0xFFu);
    EXPECT_EQ(QORTextUtils::bitmapForString(*font, "", 20, 30)->get_width(), 30);
}

}  // namespace
