#include "BitmapFontFixture.h"

#include "nme/utils/SystemLog.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/sys/flash/Node.h"
#include "qorkit/text/QORBitmapFont.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qorkit;
using namespace qorkit::text;
using qorkit::sys::flash::Bitmap;

namespace {

class BitmapFont : public ::testing::Test {
protected:
    void TearDown() override { assets::QORAssets::_resetForTests(); }

    static Ref<QORBitmapFont> load() { return make<QORBitmapFont>(std::string("fonts/fixture.fnt")); }

    static const QORBitmapFontGlyph& glyph(const QORBitmapFont& f, int code) {
        return *dynamic_cast<const QORBitmapFontGlyph*>(f.getGlyph(code));
    }
};

TEST_F(BitmapFont, ReadsGlyphsMetricsAndPagesBesideTheDescription) {
    // Line feeds and carriage-return line ends read alike: the page name keeps no stray quote.
    for (const char* lineEnd : {"\n", "\r\n"}) {
        fixtures::serveBitmapFont(lineEnd);
        Ref<QORBitmapFont> f = load();
        EXPECT_EQ(f->size, 20);
        EXPECT_EQ(f->lineHeight, 24);
        EXPECT_EQ(f->decenderLine, 18);
        const QORBitmapFontGlyph& l = glyph(*f, 'l');
        EXPECT_EQ(l.x, 14);
        EXPECT_EQ(l.width, 10);
        EXPECT_EQ(l.yOffset, 2);
        EXPECT_EQ(l.xAdvance, 10);
        EXPECT_EQ(glyph(*f, '.').right, 5);
        ASSERT_EQ(f->_pages.size(), 1u) << lineEnd;
        ASSERT_TRUE(f->getBitmapForGlyph(l)) << "page lost with line end " << (lineEnd[0] == '\r' ? "CRLF" : "LF");
        EXPECT_EQ(f->getBitmapForGlyph(l)->get_width(), 64);
        EXPECT_EQ(f->getGlyph('x'), nullptr);
    }
}

TEST_F(BitmapFont, LineRules) {
    struct Case {
        const char* text;
        int id, yOffset, height, decender;
        double size;
        int lineHeight;
    };
    // Later glyphs with the same id win; values without digits read 0; "size" without digits is NaN;
    // a quoted value holding a space is lost; a page id past the limit is ignored.
    const Case cases[] = {
        {"char id=7 yoffset=4 height=30\nchar id=8 yoffset=20 height=10\n", 8, 20, 10, 34, 0, 0},
        {"char id=7 yoffset=1 height=1\nchar id=7 yoffset=2 height=x\ninfo size=12.5\ncommon lineHeight=+9\n", 7, 2, 0, 2,
         12.5, 9},
        {"info face=\"Two Words\" size=\ncommon lineHeight=-3 base=1\npage id=999999999 file=\"p.png\"\nchar id=65", 65, 0, 0,
         0, NAN, -3},
    };
    for (const Case& c : cases) {
        fixtures::serveAssets({{"f/font.fnt", fixtures::bytesOf(c.text)}});
        Ref<QORBitmapFont> f = make<QORBitmapFont>(std::string("f/font.fnt"));
        const auto* g = dynamic_cast<const QORBitmapFontGlyph*>(f->getGlyph(c.id));
        ASSERT_TRUE(g) << c.text;
        EXPECT_EQ(g->yOffset, c.yOffset) << c.text;
        EXPECT_EQ(g->height, c.height) << c.text;
        EXPECT_EQ(f->decenderLine, c.decender) << c.text;
        if (std::isnan(c.size)) EXPECT_TRUE(std::isnan(f->size)) << c.text;
        else EXPECT_EQ(f->size, c.size) << c.text;
        EXPECT_EQ(f->lineHeight, c.lineHeight) << c.text;
        EXPECT_TRUE(f->_pages.empty());
    }
    // Pages are looked up beside the description, also at the bundle root.
    fixtures::serveAssets({{"root.fnt", fixtures::bytesOf("page id=1 file=\"page.png\"\n")},
                           {"page.png", fixtures::bitmapFontPage()}});
    Ref<QORBitmapFont> rooted = make<QORBitmapFont>(std::string("root.fnt"));
    ASSERT_EQ(rooted->_pages.size(), 2u);
    EXPECT_FALSE(rooted->_pages[0]);
    EXPECT_TRUE(rooted->_pages[1]);
    EXPECT_EQ(QORBitmapFont::getPageBitmap("page.png", "fonts/"), nullptr);
    EXPECT_EQ(QORBitmapFont::convertStringToPropertyMap("info face=\"A B\" a=b=c size=3").size(), 3u);
    fixtures::serveAssets({});
    Ref<QORBitmapFont> missing = make<QORBitmapFont>(std::string("f/none.fnt"));
    EXPECT_EQ(missing->size, 0);
    EXPECT_TRUE(missing->_glyphMap.empty());
}

TEST_F(BitmapFont, ADamagedFontIsToldOnceNamingItsFileAndWhatIsWrong) {
    const std::string whole = fixtures::bitmapFontDescription();
    const std::string onPageTwo = "info size=20\npage id=0 file=\"page.png\"\nchar id=111 width=12 height=14 page=2\n";
    const std::vector<uint8_t> pageBytes = fixtures::bitmapFontPage();
    const std::string png(pageBytes.begin(), pageBytes.end());
    // The fixture with one text changed, in it or in the line of "l" (10 x 16 at 14,0 on the 64 x 32
    // page, advancing 10 at design size 20).
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    auto edited = [&](const std::string& from, const std::string& to) { return replaced(whole, from, to); };
    const std::string l = "char id=108 x=14 y=0 width=10 height=16 xoffset=0 yoffset=2 xadvance=10";
    auto glyphL = [&](const std::string& from, const std::string& to) { return edited(l, replaced(l, from, to)); };
    struct Case {
        const char* name;
        std::optional<std::string> description, page;
        const char* damage;  // empty for a usable font
    } cases[] = {
        {"whole", whole, png, ""},
        {"no description", std::nullopt, png, "no font description (missing or unreadable file)"},
        {"emptied description", "", png, "no glyphs"},
        {"not a description", "\x89PNG\r\n\x1a\n binary", png, "no glyphs"},
        {"no size", whole.substr(whole.find('\n') + 1), png, "no design size"},
        {"no page", whole, std::nullopt, "page image fonts/page.png missing or unreadable"},
        {"emptied page", whole, "", "page image fonts/page.png missing or unreadable"},
        {"cut page", whole, png.substr(0, 40), "page image fonts/page.png missing or unreadable"},
        {"glyphs on an unnamed page", onPageTwo, png, "glyphs on page 2, which the description does not name"},
        // Sizes drawn to nothing, lines on top of each other or far apart.
        {"infinite design size", edited("size=20", "size=1e999"), png, "design size Infinity past 4096"},
        {"huge design size", edited("size=20", "size=1e9"), png, "design size 1000000000 past 4096"},
        {"no line height", edited("lineHeight=24", "lineHeight=none"), png,
         "line height 0 outside 1..80 (4 design sizes)"},
        {"huge line height", edited("lineHeight=24", "lineHeight=81"), png,
         "line height 81 outside 1..80 (4 design sizes)"},
        // A glyph rectangle off its page draws nothing, or what lies beside it.
        {"glyph past the right edge", glyphL("x=14", "x=60"), png,
         "glyph 108 (60,0 10x16) lies off its page image fonts/page.png (64x32)"},
        {"glyph past the bottom", glyphL("y=0", "y=20"), png,
         "glyph 108 (14,20 10x16) lies off its page image fonts/page.png (64x32)"},
        {"glyph left of the page", glyphL("x=14", "x=-2"), png,
         "glyph 108 (-2,0 10x16) lies off its page image fonts/page.png (64x32)"},
        {"glyph of negative width", glyphL("width=10", "width=-10"), png,
         "glyph 108 (14,0 -10x16) lies off its page image fonts/page.png (64x32)"},
        // Advances and offsets that put the next glyphs, or this one, far from the pen.
        {"huge advance", glyphL("xadvance=10", "xadvance=99999"), png,
         "glyph 108 advance 99999 outside 0..80 (4 design sizes)"},
        {"negative advance", glyphL("xadvance=10", "xadvance=-10"), png,
         "glyph 108 advance -10 outside 0..80 (4 design sizes)"},
        {"advance not a number", glyphL("xadvance=10", "xadvance=nan"), png, "glyph 108 xadvance is not a number"},
        {"offset far below the line", glyphL("yoffset=2", "yoffset=900"), png,
         "glyph 108 offset 900 outside -80..80 (4 design sizes)"},
        {"the widest the limits allow",
         edited(l, "char id=108 x=54 y=16 width=10 height=16 xoffset=-80 yoffset=80 xadvance=80"), png, ""},
    };
    for (const Case& c : cases) {
        ResetHooks::resetAll();
        std::map<std::string, std::vector<uint8_t>> files;
        if (c.description) files["fonts/fixture.fnt"] = fixtures::bytesOf(*c.description);
        if (c.page) files["fonts/page.png"] = fixtures::bytesOf(*c.page);
        fixtures::serveAssets(files);
        std::vector<std::string> log;
        nme::utils::SystemLog::setSink([&log](const std::string& line) { log.push_back(line); });
        // The front end makes its font again for every screen set: one line all the same.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(load()->get_damage(), c.damage) << c.name;
        nme::utils::SystemLog::setSink(nullptr);
        if (*c.damage == 0) {
            EXPECT_TRUE(log.empty()) << c.name;
            EXPECT_NO_THROW(load()->requireUsable());
            continue;
        }
        EXPECT_EQ(log, std::vector<std::string>{std::string("[font] unusable bitmap font fonts/fixture.fnt: ") + c.damage})
            << c.name;
        try {
            load()->requireUsable();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), std::string("Unusable font fonts/fixture.fnt: ") + c.damage);
        }
    }
}

TEST_F(BitmapFont, DrawTextCopiesAtDesignSizeAndScalesOtherwise) {
    fixtures::serveBitmapFont();
    Ref<QORBitmapFont> f = load();
    Bitmap* page = f->getBitmapForGlyph(glyph(*f, 'l'));
    // "l", line feed, "l": the second bar one line height lower at the starting x.
    Ref<Bitmap> one = make<Bitmap>(40, 60, true, 0);
    f->drawText(*one, "l\nl", 20, 5, 3);
    for (int dy : {0, 24}) {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 10; ++x)
                ASSERT_EQ(one->getPixel32(5 + x, 3 + 2 + dy + y), page->getPixel32(14 + x, y)) << x << "," << y;
    }
    EXPECT_EQ(one->getPixel32(5 + 10 + 3, 3 + 2 + 5), 0u);
    // At twice the size each glyph covers a rectangle twice as large.
    Ref<Bitmap> two = make<Bitmap>(60, 80, true, 0);
    f->drawText(*two, "l.", 40, 0, 0);
    EXPECT_EQ(two->getPixel32(2 * 3 + 1, 2 * 2 + 1) >> 24, 0xFFu);
    EXPECT_EQ(two->getPixel32(2 * 5 + 5, 2 * 2 + 20), 0u);
    EXPECT_EQ(two->getPixel32(2 * 3 + 1, 2 * 18 + 1), 0u);
    EXPECT_EQ(two->getPixel32(20 + 2 * 1 + 3, 2 * 14 + 3) >> 24, 0xFFu);  // the dot after an advance of 2 × 10
}

TEST_F(BitmapFont, MeshHasOneQuadPerDrawnGlyph) {
    fixtures::serveBitmapFont();
    Ref<QORBitmapFont> f = load();
    Ref<sys::flash::Node> node = make<sys::flash::Node>();
    f->drawTextMesh(*node, "lo\nx.", 40, 10, 0);
    geom::QORRect r;
    node->getGeomBounds(r);
    EXPECT_EQ(r.x, 10);                      // the bar's left edge at the pen
    EXPECT_EQ(r.y, 2 * 2);                   // the bar's top, below the line top by its offset
    EXPECT_EQ(r.x + r.width, 10 + 20 + 24);  // the ring after an advance of 2 × 10
    EXPECT_EQ(r.y + r.height, 48 + 2 * 18);  // the dot on the second line; "x" draws nothing
}

}  // namespace
