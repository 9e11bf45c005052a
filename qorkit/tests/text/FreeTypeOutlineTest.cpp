// Our glyph outlines against FreeType's, for what the format makes easy to get wrong: contours that
// start off the curve, composite matrices, scaled offsets and parts placed by matching points.
#include "TrueTypeFixture.h"

#include "qorkit/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace qorkit;
using namespace qorkit::text;
using fixtures::TrueTypeBuilder;
using fixtures::TTGlyph;

namespace {

// FreeType keeps whole font units: it rounds transformed points and halves by integer division.
constexpr double kTolerance = 0.5;

// One outline node, y down: 'M' or 'L' with a point, 'C' with a cubic's two controls and end.
struct Node {
    char kind;
    std::vector<double> xy;
};
using Outline = std::vector<Node>;

// Flattens an outline to one line, such as "M 10 0; L 10 -75; ", so that a failed comparison can
// print both sides in full.
std::string describe(const Outline& outline) {
    std::ostringstream s;
    for (const Node& n : outline) {
        s << n.kind;
        for (double v : n.xy) s << ' ' << v;
        s << "; ";
    }
    return s.str();
}

// Splits a path's flat number list into nodes. Each entry is a type code followed by its
// coordinates: 1, 10, 0, 2, 10, -75 becomes M (10, 0) and L (10, -75).
Outline outlineOf(const geom::Path& path) {
    Outline out;
    const std::vector<double>& d = path._data;
    // The step is at the end of the body, because an entry's length depends on its code: three
    // numbers for M and L, seven for C.
    for (std::size_t i = 0; i < d.size();) {
        const std::size_t count = d[i] == 3 ? 6 : 2;
        out.push_back({"?MLC"[int(d[i])], std::vector<double>(d.begin() + std::ptrdiff_t(i + 1),
                                                               d.begin() + std::ptrdiff_t(i + 1 + count))});
        i += 1 + count;
    }
    return out;
}

// Collects what FreeType's decomposition reports as nodes in our form. FreeType passes the walk
// back to the static callbacks as the user pointer. x and y hold the end of the last node, which a
// conic needs as its start.
struct FreeTypeWalk {
    Outline out;
    double x = 0, y = 0;

    // Takes the last pair as the new pen position, whether xy holds one point or three. This has
    // to happen before xy is moved into the node.
    void to(char kind, std::vector<double> xy) {
        x = xy[xy.size() - 2], y = xy.back();
        out.push_back({kind, std::move(xy)});
    }
    static FreeTypeWalk& of(void* user) { return *static_cast<FreeTypeWalk*>(user); }
    // Font coordinates have y up and our paths have y down, so each callback negates y. Returning
    // 0 lets the decomposition go on; any other value would stop it with an error.
    static int move(const FT_Vector* p, void* user) {
        of(user).to('M', {double(p->x), -double(p->y)});
        return 0;
    }
    static int line(const FT_Vector* p, void* user) {
        of(user).to('L', {double(p->x), -double(p->y)});
        return 0;
    }
    // Raised to the equivalent cubic, as our paths hold it.
    static int conic(const FT_Vector* c, const FT_Vector* p, void* user) {
        FreeTypeWalk& w = of(user);
        const double cx = double(c->x), cy = -double(c->y), px = double(p->x), py = -double(p->y);
        // Each cubic control lies two thirds of the way from an end point to the conic's control.
        // From (0, 0) by (30, 60) to (60, 0) the controls are (20, 40) and (40, 40). The values
        // are computed from the old pen position before the call replaces it.
        w.to('C', {w.x + 2 * (cx - w.x) / 3, w.y + 2 * (cy - w.y) / 3, px + 2 * (cx - px) / 3,
                   py + 2 * (cy - py) / 3, px, py});
        return 0;
    }
    static int cubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* p, void* user) {
        of(user).to('C', {double(c1->x), -double(c1->y), double(c2->x), -double(c2->y), double(p->x), -double(p->y)});
        return 0;
    }
};

// A font opened with FreeType; outlines in font units as it loads them, unscaled and unhinted.
class FreeTypeFont {
public:
    // The face keeps pointing into the buffer it is given, so it is opened on the member copy and
    // the caller's bytes may go away. A failure leaves a null handle, which outline() reports.
    explicit FreeTypeFont(const std::vector<uint8_t>& bytes) : _bytes(bytes) {
        if (FT_Init_FreeType(&_library) != 0) _library = nullptr;
        else if (FT_New_Memory_Face(_library, _bytes.data(), FT_Long(_bytes.size()), 0, &_face) != 0) _face = nullptr;
    }
    // The face goes first: closing the library also destroys the faces it still owns.
    ~FreeTypeFont() {
        if (_face) FT_Done_Face(_face);
        if (_library) FT_Done_FreeType(_library);
    }
    // A copy would release the same FreeType handles a second time.
    FreeTypeFont(const FreeTypeFont&) = delete;
    FreeTypeFont& operator=(const FreeTypeFont&) = delete;

    // Failures are recorded without ending the test, and the nodes gathered so far are returned,
    // none if the font or glyph did not load. Nodes are copied out because the next load reuses
    // the face's glyph slot.
    Outline outline(int glyph) const {
        FreeTypeWalk walk;
        if (!_face) {
            ADD_FAILURE() << "FreeType refuses the font";
        } else if (FT_Load_Glyph(_face, FT_UInt(glyph), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) {
            ADD_FAILURE() << "FreeType refuses glyph " << glyph;
        } else {
            // The two zeros are the shift and delta, so coordinates arrive unchanged in font
            // units.
            const FT_Outline_Funcs funcs{FreeTypeWalk::move, FreeTypeWalk::line, FreeTypeWalk::conic,
                                         FreeTypeWalk::cubic, 0, 0};
            if (FT_Outline_Decompose(&_face->glyph->outline, &funcs, &walk) != 0) ADD_FAILURE() << "bad outline";
        }
        return walk.out;
    }

private:
    std::vector<uint8_t> _bytes;  // FreeType reads the font in place
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
};

// Node counts, kinds and order must match exactly; only coordinates have a tolerance. Both loops
// stop at the first difference, so theirs is not indexed past its end.
testing::AssertionResult sameOutline(const Outline& ours, const Outline& theirs) {
    bool same = ours.size() == theirs.size();
    for (std::size_t i = 0; same && i < ours.size(); ++i) {
        same = ours[i].kind == theirs[i].kind && ours[i].xy.size() == theirs[i].xy.size();
        for (std::size_t k = 0; same && k < ours[i].xy.size(); ++k) {
            same = std::abs(ours[i].xy[k] - theirs[i].xy[k]) <= kTolerance;
        }
    }
    if (same) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "\n  ours:     " << describe(ours) << "\n  FreeType: " << describe(theirs);
}

// FreeType moves each outline by its glyph's left side bearing ("hmtx") less its xMin ("glyf"),
// which this reader leaves alone; real fonts have a few glyphs where the two differ by a unit.
double bearingShift(const std::vector<uint8_t>& f, int glyph) {
    // Font files are big-endian. The result is unsigned, so signed fields are cast at the point of
    // use: bytes FF F6 read as 65526, and as int16_t -10.
    auto u16 = [&](std::size_t at) { return int(f[at]) << 8 | f[at + 1]; };
    auto u32 = [&](std::size_t at) { return std::size_t(u16(at)) << 16 | std::size_t(u16(at + 2)); };
    std::map<std::string, std::size_t> tables;
    // Table records of 16 bytes start at byte 12: the tag comes first and the table's offset is 8
    // bytes in.
    for (int i = 0; i < u16(4); ++i) {
        const char* record = reinterpret_cast<const char*>(f.data()) + 12 + 16 * i;
        tables[std::string(record, 4)] = u32(std::size_t(12 + 16 * i + 8));
    }
    const std::size_t g = std::size_t(glyph), loca = tables["loca"], hmtx = tables["hmtx"];
    // The short format stores offsets halved, so an entry of 100 means byte 200 of the glyph
    // table; the long one stores them whole in four bytes.
    const bool shortLoca = u16(tables["head"] + 50) == 0;
    const std::size_t at = tables["glyf"] + (shortLoca ? 2 * std::size_t(u16(loca + 2 * g)) : u32(loca + 4 * g));
    const std::size_t metrics = std::size_t(u16(tables["hhea"] + 34));
    // The first glyphs have four bytes each, advance then bearing; the rest have only a two-byte
    // bearing. With 3 full entries, glyph 4 has its bearing at 4 * 3 + 2 * 1 = 14.
    const int lsb = int16_t(g < metrics ? u16(hmtx + 4 * g + 2) : u16(hmtx + 4 * metrics + 2 * (g - metrics)));
    // xMin follows the two-byte contour count in the glyph's header. A glyph without data has no
    // header, so callers must leave such glyphs out.
    return lsb - int16_t(u16(at + 2));
}

// Stepping by two touches only the x values, including those of a cubic's controls. A bearing of
// 12 with an xMin of 10 gives a shift of 2, and FreeType's 12 goes back to 10.
Outline movedLeft(Outline outline, double by) {
    for (Node& n : outline) {
        for (std::size_t k = 0; k < n.xy.size(); k += 2) n.xy[k] -= by;
    }
    return outline;
}

// A font of an empty glyph 0 and then the given glyphs.
std::vector<uint8_t> fontOf(std::vector<TTGlyph> glyphs) {
    TrueTypeBuilder b;
    // With index 0 taken, the first given glyph is 1 and the last has the index glyphs.size().
    // Composite parts refer to glyphs by these numbers.
    b.glyphs = {TTGlyph{}};
    b.glyphs.insert(b.glyphs.end(), glyphs.begin(), glyphs.end());
    b.cmap = {{'a', 1}};
    return b.build();
}

TTGlyph simple(std::vector<std::vector<fixtures::TTPoint>> contours) {
    TTGlyph g;
    g.contours = std::move(contours);
    g.advance = 100;
    return g;
}

TTGlyph composite(std::vector<fixtures::TTComponent> parts) {
    TTGlyph g;
    g.components = std::move(parts);
    g.advance = 100;
    return g;
}

// Asymmetric, with a curve, so any turn or mirror shows: glyph 1 in the composite cases.
const TTGlyph kFlag = simple({{{0, 0}, {40, 0}, {40, 20, false}, {20, 20}, {20, 60}, {0, 60}}});
// Point 1 is the corner (0, 12), which the matching case relies on.
const TTGlyph kSquare = simple({{{0, 0}, {0, 12}, {12, 12}, {12, 0}}});

constexpr int kScale = 0x8, kTwoByTwo = 0x80, kScaledOffset = 0x800;

}  // namespace

TEST(FreeTypeOutline, GlyphsMatchFreeTypes) {
    struct Case {
        const char* name;
        std::vector<TTGlyph> glyphs;  // the last one is compared
    };
    // Transform values are fixed point with 16384 as 1, so 8192 halves. The halved flag's corner
    // (40, 0) lands on (60, 20) with the offset (40, 20) as given, and on (40, 10) when the offset
    // is halved too. In the last case the square's point (0, 12) becomes (0, 6) and must meet (20,
    // 20), which moves the part by (20, 14).
    const std::vector<Case> cases = {
        {"first point off-curve, last on-curve", {simple({{{40, 0, false}, {80, 40}, {40, 80, false}, {0, 40}}})}},
        {"first and last points off-curve",
         {simple({{{80, 0, false}, {80, 80}, {0, 80, false}, {0, 0, false}}, {{20, 20}, {20, 40, false}}})}},
        {"composite turned by 90 degrees", {kFlag, composite({{1, 100, 10, kTwoByTwo, {0, 16384, -16384, 0}}})}},
        {"composite skewed both ways", {kFlag, composite({{1, 10, 0, kTwoByTwo, {16384, 4096, 8192, 16384}}})}},
        {"scaled part, offset as given", {kFlag, composite({{1, 40, 20, kScale, {8192}}})}},
        {"scaled part, offset scaled (0x800)", {kFlag, composite({{1, 40, 20, kScale | kScaledOffset, {8192}}})}},
        {"x and y scales, offset scaled",
         {kFlag, composite({{1, 40, 20, 0x40 | kScaledOffset, {8192, -16384}}})}},
        // The square's point 1, halved, lands on the flag's point 3.
        {"part placed by matching points",
         {kFlag, kSquare, composite({{1, 0, 0}, {2, 3, 1, kScale, {8192}, true}})}},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = fontOf(c.glyphs);
        const int glyph = int(c.glyphs.size());
        const Outline theirs = FreeTypeFont(bytes).outline(glyph);
        // Two empty outlines would compare equal, so a case must prove that FreeType drew
        // something.
        ASSERT_FALSE(theirs.empty()) << c.name;
        EXPECT_TRUE(sameOutline(outlineOf(*make<Font>(bytes)->glyphs[std::size_t(glyph)]->get_path()), theirs))
            << c.name;
    }
}

TEST(FreeTypeOutline, TheTestFontMatchesFreeTypes) {
    const std::vector<uint8_t> bytes = TrueTypeBuilder::standard().build();
    Ref<Font> font = make<Font>(bytes);
    const FreeTypeFont reference(bytes);
    // These are compared without a bearing shift, so the fixture's bearings have to agree with its
    // xMin values.
    for (int glyph : {1, 2, 3, 4}) {
        EXPECT_TRUE(sameOutline(outlineOf(*font->glyphs[std::size_t(glyph)]->get_path()), reference.outline(glyph)))
            << "glyph " << glyph;
    }
}

TEST(FreeTypeOutline, BundledFontsMatchFreeTypes) {
    const char* bundle = std::getenv("KQ_BUNDLE_DIR");
    const std::filesystem::path dir = std::filesystem::path(bundle ? bundle : "") / "kqcore/assets/fonts";
    // The variable is tested as well as the file: without it the path is relative and could exist
    // by chance in the working directory.
    if (!bundle || !std::filesystem::exists(dir / "ArialRounded.ottf")) GTEST_SKIP() << "no bundle at " << dir;
    for (const char* name : {"ArialRounded.ottf", "MaianInfantRom.ottf"}) {
        std::ifstream in(dir / name, std::ios::binary);
        const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
        Ref<Font> font = make<Font>(bytes);
        const FreeTypeFont reference(bytes);
        int differing = 0;
        // Every glyph a character reaches: those are the ones text can draw.
        for (const auto& [code, g] : font->_glyphsByCharCode) {
            // Blank glyphs, such as a space, have no outline to compare and no header for
            // bearingShift to read.
            if (!g || g->get_path()->_data.empty()) continue;
            // The loop goes by character, so a glyph that two characters share is compared, and
            // counted, twice.
            const testing::AssertionResult same = sameOutline(
                outlineOf(*g->get_path()), movedLeft(reference.outline(g->index), bearingShift(bytes, g->index)));
            // Only the first three differences are printed in full; the check after the loop
            // reports the total.
            if (!same && ++differing <= 3) ADD_FAILURE() << name << " character " << code << same.message();
        }
        EXPECT_EQ(differing, 0) << name;
    }
}
