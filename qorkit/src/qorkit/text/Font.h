// An outline font read from a TrueType file with quadratic ("glyf") outlines and a format-4
// character map: glyphs as paths in font units, metrics from "head", "hhea", "OS/2" and "hmtx".
// Every offset the file gives is checked before it is followed, and the work a file can ask for is
// bounded, so a malformed font raises an error rather than reading out of range or running away.
// A glyph whose "loca" entry starts outside "glyf", or whose contours would trace more points than
// it holds, is left without an outline (logged once per font). Outlines and composite placement
// (matrices, scaled offsets, matched points) follow FreeType's reading of the format.
#pragma once

#include "qorkit/geom/Path.h"
#include "qorkit/runtime/Utf8.h"
#include "qorkit/text/Glyph.h"
#include "qorkit/text/IFont.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qorkit::text {

class FontInput;

class Font : public IFont {
public:
    // Raises an error naming what is wrong with the font; nothing is kept then.
    explicit Font(std::vector<uint8_t> bytes);
    ~Font() override;

    IGlyph* getGlyph(int charCode) const override;
    double get_size() const override { return size; }
    int get_lineHeight() const override { return lineHeight; }

    // Draws the text with its baseline at y into anything with moveTo, lineTo and curveTo (a path
    // or a vector drawing). Code points without a glyph are skipped and do not move the pen.
    template <class Target>
    void drawText(Target& target, std::string_view text, double x, double y, double textSize = 12) {
        if (text.empty()) return;
        const double scale = textSize / _unitsPerEm;
        double pen = x;
        for (char32_t c : Utf8::codePoints(text)) {
            auto it = _glyphsByCharCode.find(static_cast<int>(c));
            if (it == _glyphsByCharCode.end() || !it->second) continue;
            Glyph& glyph = *it->second;
            glyph.get_path()->applyToTransformed(&target, scale, 0, 0, scale, pen, y);
            pen += glyph.xAdvance * scale;
        }
    }
    Ref<geom::Path> getPathForText(std::string_view text, double x, double y, int textSize);

    // Readers over the byte stream.
    static double readFixed(FontInput& input);
    static double readVersion(FontInput& input);
    static double readF2Dot14(FontInput& input);
    static std::string readTag(FontInput& input);
    static int32_t readUInt32(FontInput& input);
    static void gotoBytesAndCall(FontInput& input, int64_t offset, const std::function<void(FontInput&)>& reader);

    // Table readers, each called with the stream at the table's start.
    void parseHeadTable(FontInput& input);
    void parseHheaTable(FontInput& input);
    void parseMaxPTable(FontInput& input);
    void parseOS2Table(FontInput& input);
    void parseCmapTable(FontInput& input);
    std::vector<int64_t> parseLocaTable(FontInput& input, int count, bool shortOffsets);
    void parseGlyfTable(FontInput& input, const std::vector<int64_t>& offsets);
    static Ref<Glyph> parseGlyphFromGlyfTableEntry(Font& font, int index, FontInput& input);
    static double parseGlyfTableCoordinate(FontInput& input, double previous, bool isShort, bool same);
    void parseHmtxTable(FontInput& input, int hMetricCount, std::vector<Ref<Glyph>>& glyphList);

    std::vector<Ref<Glyph>> glyphs;
    std::unordered_map<int, Ref<Glyph>> _glyphsByCharCode;
    std::unordered_map<int, int> _glyphIndexByCharCode;  // emptied once construction ends
    int ascender = 0;
    int descender = 0;
    int lineGap = 0;
    int lineHeight = 0;
    double size = 0;
    int _unitsPerEm = 0;
    int _indexToLocFormat = 0;
    int _glyphCount = 0;
    int _hheaAscender = 0;
    int _hheaDescender = 0;
    int _hheaLineGap = 0;
    int _hMetricCount = 0;
    int _sTypoAscender = 0;
    int _sTypoDescender = 0;
    int _sTypoLineGap = 0;
    int _winAscent = 0;
    int _winDescent = 0;

    // Limits on what one file may ask for: outline points read (four times what the largest font
    // we ship holds: glyph entries sharing one big outline multiply it cheaply), numbers composite
    // glyphs may copy together, and how deep composite parts may nest.
    static constexpr int64_t kMaxPoints = int64_t(1) << 19;
    static constexpr int64_t kMaxCompositeNumbers = int64_t(1) << 22;
    static constexpr int kMaxComponentDepth = 16;
    int64_t _pointBudget = kMaxPoints;
    int64_t _glyfLength = 0;       // bytes in the "glyf" table
    bool _reportedDamage = false;  // a damaged glyph is logged once per font
    int64_t _compositeBudget = kMaxCompositeNumbers;
    int _componentDepth = 0;
    bool _matchesPoints = false;  // some composite places a part by matching points
};

}  // namespace qorkit::text
