#include "TrueTypeFixture.h"

#include "nme/utils/ByteArray.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/text/Font.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace qorkit;
using namespace qorkit::text;
using fixtures::TrueTypeBuilder;

namespace {

Ref<Font> read(const TrueTypeBuilder& b) { return make<Font>(b.build()); }

std::string errorOf(const std::vector<uint8_t>& bytes) {
    try {
        make<Font>(bytes);
    } catch (const Error& e) {
        return e.message();
    }
    return "";
}

// Node types of a path in order: M, L, C.
std::string shape(const geom::Path& p) {
    std::string s;
    for (auto it = p.getIterator(); it.hasNext();) s += "?MLC"[it.next().type];
    return s;
}

geom::QORRect bounds(const geom::Path& p) {
    geom::QORRect r;
    p.getBounds(r);
    return r;
}

void put32(std::vector<uint8_t>& b, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = uint8_t(v >> (24 - 8 * i));
}

}  // namespace

TEST(Font, ReadsMetricsGlyphsAndAdvances) {
    Ref<Font> f = read(TrueTypeBuilder::standard());
    EXPECT_EQ(f->size, 100);
    EXPECT_EQ(f->ascender, 80);
    EXPECT_EQ(f->descender, 20);
    EXPECT_EQ(f->lineHeight, 100);
    EXPECT_EQ(f->lineGap, 0);
    ASSERT_EQ(f->glyphs.size(), 6u);
    EXPECT_TRUE(f->_glyphIndexByCharCode.empty());
    struct Case {
        int code, index, advance, right, height;
    };
    for (const Case& c : {Case{'o', 1, 90, 80, 70}, Case{'l', 2, 40, 30, 75}, Case{0xF6, 3, 90, 80, 85},
                          Case{' ', 5, 30, 0, 0}}) {
        auto* g = dynamic_cast<Glyph*>(f->getGlyph(c.code));
        ASSERT_TRUE(g) << c.code;
        EXPECT_EQ(g->index, c.index);
        EXPECT_EQ(g->xAdvance, c.advance);
        EXPECT_EQ(g->right, c.right);
        EXPECT_EQ(g->height, c.height);
    }
    EXPECT_EQ(f->getGlyph('x'), nullptr);
    // Equal loca offsets: no outline, but the advance still comes from the metrics.
    EXPECT_TRUE(f->glyphs[5]->get_path()->_data.empty());
}

TEST(Font, TracesContoursWithYDown) {
    Ref<Font> f = read(TrueTypeBuilder::standard());
    const geom::Path& bar = *f->glyphs[2]->get_path();
    EXPECT_EQ(bar._data, (std::vector<double>{1, 10, 0, 2, 10, -75, 2, 30, -75, 2, 30, 0, 2, 10, 0}));
    // A curved contour of off-curve points only: it starts halfway between its last and first
    // points, one curve per point, the last back to the start, no closing line; then the hole,
    // closed by a line.
    const geom::Path& ring = *f->glyphs[1]->get_path();
    EXPECT_EQ(shape(ring), "MCCCCCMLLLL");
    EXPECT_EQ(std::vector<double>(ring._data.begin(), ring._data.begin() + 3), (std::vector<double>{1, 20, 0}));
    EXPECT_EQ(ring.get_endX(), 25);
    const geom::QORRect r = bounds(ring);
    EXPECT_EQ(r.y, -70);
    EXPECT_EQ(r.x + r.width, 80);

    TrueTypeBuilder one;
    one.glyphs = {{}, {}};
    one.glyphs[1].contours = {{{5, 7}}};
    one.cmap = {{'a', 1}};
    EXPECT_EQ(read(one)->glyphs[1]->get_path()->_data, (std::vector<double>{1, 5, -7, 2, 5, -7}));
}

TEST(Font, JoinsCompositePartsThroughTheirTransforms) {
    TrueTypeBuilder b = TrueTypeBuilder::standard();
    // Byte offsets: 0xF6 reads as -10; a word offset; a 2 × 2 transform that mirrors x.
    b.glyphs.push_back({{}, {{4, -10, 0}, {4, 300, -200}, {4, 0, 0, 0x80, {-16384, 0, 0, 16384}}}, 10, 0, 0});
    Ref<Font> f = read(b);
    const geom::QORRect oe = bounds(*f->glyphs[3]->get_path());
    EXPECT_NEAR(oe.y, -84, 1e-9);
    EXPECT_NEAR(oe.x + oe.width, 80, 1);
    EXPECT_FALSE(f->glyphs[3]->_components);

    const geom::Path& parts = *f->glyphs[6]->get_path();
    EXPECT_EQ(shape(parts), "MLLLLMLLLLMLLLL");
    EXPECT_EQ(std::vector<double>(parts._data.begin(), parts._data.begin() + 3), (std::vector<double>{1, -10, 0}));
    EXPECT_EQ(std::vector<double>(parts._data.begin() + 15, parts._data.begin() + 18),
              (std::vector<double>{1, 300, 200}));
    EXPECT_EQ(bounds(parts).x, -12);
}

TEST(Font, CharacterMapRules) {
    struct Case {
        const char* name;
        std::vector<uint8_t> cmap;
        std::vector<std::pair<int, int>> expected;  // code -> glyph index, -1 for unmapped
    };
    std::vector<uint8_t> arrayCmap =
        TrueTypeBuilder::cmapFromSegments({}, {{'a', 'b', 3, 4}}, true, {0, 2});  // 'a' -> array 0, 'b' -> 2 + 3
    const std::vector<Case> cases = {
        {"delta wraps modulo 65536", TrueTypeBuilder::cmapFromSegments({}, {{66, 66, 65535, 0}}), {{66, 65}}},
        {"array value 0 is glyph 0 whatever the delta", arrayCmap, {{'a', 0}, {'b', 5}}},
        {"the last segment is never mapped", TrueTypeBuilder::cmapFromSegments({{'a', 1}, {'b', 2}}, {}, false),
         {{'a', 1}, {'b', -1}}},
    };
    for (const Case& c : cases) {
        TrueTypeBuilder b = TrueTypeBuilder::standard();
        b.glyphs.resize(70, b.glyphs[2]);
        b.cmapOverride = c.cmap;
        Ref<Font> f = read(b);
        for (const auto& [code, index] : c.expected) {
            auto* g = dynamic_cast<Glyph*>(f->getGlyph(code));
            if (index < 0) EXPECT_EQ(g, nullptr) << c.name;
            else EXPECT_TRUE(g && g->index == index) << c.name << " code " << code;
        }
    }
}

TEST(Font, GlyphsPastTheMetricsRepeatTheLastAdvance) {
    TrueTypeBuilder b = TrueTypeBuilder::standard();
    b.glyphs.resize(5);
    b.hMetricCount = 3;
    b.shortLoca = true;
    Ref<Font> f = read(b);
    EXPECT_EQ(f->glyphs[3]->xAdvance, 40);
    EXPECT_EQ(f->glyphs[4]->xAdvance, 40);
    EXPECT_EQ(f->glyphs[1]->get_path()->_data, read(TrueTypeBuilder::standard())->glyphs[1]->get_path()->_data);
}

TEST(Font, RefusesWhatItCannotRead) {
    auto with = [](auto change) {
        TrueTypeBuilder b = TrueTypeBuilder::standard();
        change(b);
        return b.build();
    };
    std::vector<uint8_t> version2 = with([](TrueTypeBuilder&) {});
    put32(version2, 0, 0x00020001);
    std::vector<uint8_t> otto = with([](TrueTypeBuilder& b) { b.extra.push_back({"CFF ", {0, 0, 0, 0}}); });
    put32(otto, 0, 0x4F54544F);
    std::vector<uint8_t> magic = with([](TrueTypeBuilder&) {});
    // head is the fourth table record; its magic lies 12 bytes into the table.
    const std::size_t headAt = (std::size_t(magic[12 + 3 * 16 + 8]) << 24 | std::size_t(magic[12 + 3 * 16 + 9]) << 16 |
                                std::size_t(magic[12 + 3 * 16 + 10]) << 8 | magic[12 + 3 * 16 + 11]);
    put32(magic, headAt + 12, 0x12345678);
    std::vector<uint8_t> format6 = TrueTypeBuilder::cmapFromSegments({{'o', 1}}, {});
    format6[12] = 0, format6[13] = 6;
    // The first usable record wins, even when a good one follows it.
    std::vector<uint8_t> twoRecords = {0, 0, 0, 2, 0, 3, 0, 1, 0, 0, 0, 20, 0, 3, 0, 1, 0, 0, 0, 24, 0, 6, 0, 0};
    const std::vector<uint8_t> good = TrueTypeBuilder::cmapFromSegments({{'o', 1}}, {});
    twoRecords.insert(twoRecords.end(), good.begin() + 12, good.end());
    struct Case {
        std::vector<uint8_t> bytes;
        std::string message;
    };
    const std::vector<Case> cases = {
        {version2, "Unknown font version 2.0000152590219"},
        {otto, "Unsupported font (CFF)"},
        {with([](TrueTypeBuilder& b) { b.extra.push_back({"CFF ", {0, 0, 0, 0}}); }), "Unsupported font (CFF)"},
        {magic, "Font header magic number is incorrect."},
        {with([](TrueTypeBuilder& b) { b.cmapOverride = {0, 1, 0, 0}; }), "Cmap table version should be 0"},
        {with([](TrueTypeBuilder& b) { b.cmapOverride = {0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 12, 0, 4}; }),
         "Unsupported Cmap"},
        {with([](TrueTypeBuilder& b) { b.cmapOverride = {0, 0, 0, 1, 0, 3, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}; }),
         "Unsupported Cmap"},
        {with([&](TrueTypeBuilder& b) { b.cmapOverride = format6; }), "Unsupported Cmap"},
        {with([&](TrueTypeBuilder& b) { b.cmapOverride = twoRecords; }), "Unsupported Cmap"},
        {with([](TrueTypeBuilder& b) { b.omit = {"glyf", "hmtx"}; }), "Missing font data - glyf: -1 loca: 356 hmtx: -1"},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.bytes), c.message);
}

TEST(Font, HostileFilesFailCleanly) {
    const std::vector<uint8_t> good = TrueTypeBuilder::standard().build();
    // Every truncation either reads or raises an error; the sanitizers catch any stray read.
    for (std::size_t n = 0; n < good.size(); ++n) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + std::ptrdiff_t(n));
        try {
            Ref<Font> f = make<Font>(cut);
            for (const Ref<Glyph>& g : f->glyphs) g->get_path();
        } catch (const Error&) {
        }
    }
    // Offsets pointing far outside the file.
    std::vector<uint8_t> far = good;
    for (int t = 0; t < 8; ++t) put32(far, 12 + std::size_t(t) * 16 + 8, 0x7FFFFFF0u - uint32_t(t));
    EXPECT_EQ(errorOf(far).rfind("Font data ends before offset", 0), 0u);

    // Segments that overlap over the whole code range would ask for billions of look-ups.
    TrueTypeBuilder overlap = TrueTypeBuilder::standard();
    overlap.cmapOverride = TrueTypeBuilder::cmapFromSegments({}, std::vector<TrueTypeBuilder::RawSegment>(40, {0, 0xFFFE, 1, 0}));
    EXPECT_EQ(errorOf(overlap.build()), "Unsupported Cmap");
}

TEST(Font, ContoursThatGoBackwardsLeaveTheGlyphEmpty) {
    TrueTypeBuilder b = TrueTypeBuilder::standard();
    // Four points, but ends that go back to the start re-trace them again and again.
    b.glyphs[2].endsOverride = {3, 0, 3, 0, 3};
    b.glyphs[4].endsOverride = {3, 1, 3};
    testing::internal::CaptureStderr();
    Ref<Font> f = read(b);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(f->glyphs[2]->get_path()->_data.empty());
    EXPECT_TRUE(f->glyphs[4]->get_path()->_data.empty());
    EXPECT_EQ(f->glyphs[2]->xAdvance, 40);
    EXPECT_EQ(shape(*f->glyphs[1]->get_path()), "MCCCCCMLLLL");
    // One line for the font, however many of its glyphs are damaged.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    // Ends that skip a backwards one without re-tracing anything still trace.
    TrueTypeBuilder skip = TrueTypeBuilder::standard();
    skip.glyphs[2].endsOverride = {1, 1, 3};
    EXPECT_EQ(shape(*read(skip)->glyphs[2]->get_path()), "MLLMLL");
}

TEST(Font, LocaOffsetsOutsideTheGlyphTableGiveEmptyGlyphs) {
    // The glyph table is not the last one: offsets a little before the file's end point at later tables.
    const uint32_t fileSize = uint32_t(TrueTypeBuilder::standard().build().size());
    struct Case { const char* name; uint32_t offset; };
    for (const Case& c : {Case{"into a later table", fileSize - 200}, Case{"past the file", fileSize},
                          Case{"negative when signed", 0xFFFFFF00u}}) {
        TrueTypeBuilder b = TrueTypeBuilder::standard();
        b.locaOverride[2] = c.offset;
        Ref<Font> f;
        ASSERT_NO_THROW(f = read(b)) << c.name;
        EXPECT_TRUE(f->glyphs[2]->get_path()->_data.empty()) << c.name;
        EXPECT_EQ(f->glyphs[2]->xAdvance, 40) << c.name;
        EXPECT_EQ(shape(*f->glyphs[4]->get_path()), "MLLLL") << c.name;
    }
}

TEST(Font, CompositesThatLoopOrExplodeStayBounded) {
    TrueTypeBuilder b = TrueTypeBuilder::standard();
    b.glyphs[3].components.push_back({3, 0, 0});  // "ö" contains itself
    // 6: contains 7; 7 contains 6 (a cycle of two). 8..47: each glyph twice the one before.
    b.glyphs.push_back({{}, {{7, 0, 0}, {2, 0, 0}}, 10, 0, 0});
    b.glyphs.push_back({{}, {{6, 0, 0}, {4, 0, 0}}, 10, 0, 0});
    for (int i = 0; i < 40; ++i) {
        const int previous = i == 0 ? 1 : 7 + i;
        b.glyphs.push_back({{}, {{previous, 1, 0}, {previous, 2, 0}}, 10, 0, 0});
    }
    b.cmap['x'] = 47;
    Ref<Font> f = read(b);
    EXPECT_EQ(f->glyphs[3]->get_path()->_data, read(TrueTypeBuilder::standard())->glyphs[3]->get_path()->_data);
    EXPECT_EQ(shape(*f->glyphs[6]->get_path()), "MLLLLMLLLL");
    // Asked for first, the deepest glyph nests past the depth limit: its parts are left out.
    EXPECT_TRUE(f->glyphs[47]->get_path()->_data.empty());
    // Built from the bottom up, each copy doubles until the font's budget is spent.
    Ref<Font> g = read(b);
    std::size_t largest = 0;
    for (int i = 8; i < 48; ++i) largest = std::max(largest, g->glyphs[std::size_t(i)]->get_path()->_data.size());
    EXPECT_GT(largest, std::size_t(Font::kMaxCompositeNumbers / 4));
    EXPECT_LE(int64_t(largest), Font::kMaxCompositeNumbers);
}

TEST(Font, PartsMatchedToMissingPointsAreLeftOut) {
    TrueTypeBuilder b = TrueTypeBuilder::standard();
    // After the bar (points 0 to 3), dots whose matched point numbers name no point of the parts
    // before them or of the dot itself; the last one matches and lands on the bar's top corner.
    fixtures::TTComponent matched{4, 2, 1};
    matched.matchPoints = true;
    fixtures::TTComponent noParentPoint = matched, noPartPoint = matched;
    noParentPoint.dx = 4;
    noPartPoint.dy = 300;
    b.glyphs.push_back({{}, {{2, 0, 0}, noParentPoint, noPartPoint, matched}, 40, 0, 0});
    testing::internal::CaptureStderr();
    Ref<Font> f = read(b);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const geom::Path& joined = *f->glyphs[6]->get_path();
    EXPECT_EQ(shape(joined), "MLLLLMLLLL");
    EXPECT_EQ(std::vector<double>(joined._data.begin() + 15, joined._data.begin() + 18),
              (std::vector<double>{1, 30, -63}));
    EXPECT_EQ(f->glyphs[6]->_points.size(), 16u);
    // Fonts without such parts keep no points.
    EXPECT_TRUE(read(TrueTypeBuilder::standard())->glyphs[2]->_points.empty());
}

TEST(Font, DrawsTextAlongTheBaseline) {
    Ref<Font> f = read(TrueTypeBuilder::standard());
    Ref<geom::Path> lo = f->getPathForText("lo", 5, 50, 200);
    const geom::QORRect r = bounds(*lo);
    EXPECT_EQ(r.x, 25);                  // bar starts 10 units in, at twice the size
    EXPECT_EQ(r.y + r.height, 50);       // baseline
    EXPECT_EQ(r.x + r.width, 5 + 80 + 160);  // "o" follows the bar's advance of 40
    // A code point without a glyph adds nothing; the default size is 12.
    geom::Path withGap, plain;
    f->drawText(withGap, "l\xE2\x82\xACo", 0, 0);
    f->drawText(plain, "lo", 0, 0, 12);
    EXPECT_EQ(withGap._data, plain._data);
    EXPECT_NEAR(bounds(plain).height, 75 * 0.12, 1e-9);
    geom::Path none;
    f->drawText(none, "", 0, 0);
    EXPECT_TRUE(none._data.empty());
}

TEST(Font, AssetManagerGivesNullForBrokenFonts) {
    const std::vector<uint8_t> good = TrueTypeBuilder::standard().build();
    std::vector<uint8_t> broken(good.begin(), good.begin() + 200);
    assets::QORAssets::_resetForTests();
    assets::QORAssets::setByteReader([&](const std::string& p) -> std::optional<std::vector<uint8_t>> {
        if (p == "fonts/good.ttf") return good;
        if (p == "fonts/broken.ttf") return broken;
        return std::nullopt;
    });
    EXPECT_TRUE(cast<Font>(assets::QORAssets::getFont(std::string("fonts/good.ttf"))));
    EXPECT_FALSE(assets::QORAssets::getFont(std::string("fonts/broken.ttf")));
    EXPECT_FALSE(assets::QORAssets::getFont(std::string("fonts/missing.ttf")));
    EXPECT_FALSE(assets::QORAssets::getFont(std::nullopt));
    assets::QORAssets::_resetForTests();
}

TEST(Font, ReadsTheBundledOutlineFonts) {
    const char* bundle = std::getenv("KQ_BUNDLE_DIR");
    const std::filesystem::path dir = std::filesystem::path(bundle ? bundle : "") / "kqcore/assets/fonts";
    if (!bundle || !std::filesystem::exists(dir / "ArialRounded.ottf")) GTEST_SKIP() << "no bundle at " << dir;
    for (const char* name : {"ArialRounded.ottf", "MaianInfantRom.ottf"}) {
        std::ifstream in(dir / name, std::ios::binary);
        Ref<Font> f = make<Font>(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
        EXPECT_GT(f->glyphs.size(), 200u) << name;
        EXPECT_GT(f->lineHeight, f->size * 0.9) << name;
        // The outline of "H" spans its bounding box from the baseline up.
        auto* h = dynamic_cast<Glyph*>(f->getGlyph('H'));
        ASSERT_TRUE(h) << name;
        const geom::QORRect r = bounds(*h->get_path());
        EXPECT_EQ(r.y, -h->height) << name;
        EXPECT_EQ(r.x + r.width, h->right) << name;
        EXPECT_EQ(r.y + r.height, 0) << name;
        EXPECT_GT(h->xAdvance, h->right) << name;
        auto* ring = dynamic_cast<Glyph*>(f->getGlyph('o'));
        ASSERT_TRUE(ring) << name;
        EXPECT_EQ(shape(*ring->get_path()).find('M', 1) != std::string::npos, true) << "the hole of o in " << name;
    }
}
