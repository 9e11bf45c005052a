/*
 * Turns the bytes of a TrueType file into glyphs, a map from character code to glyph, and line
 * metrics, all within the constructor. The table directory is walked once: small tables are parsed
 * as they come up, while glyf, loca and hmtx are only located, because reading them needs counts
 * and formats from the others. Then loca supplies the offsets for glyf, glyf fills the glyph list,
 * and hmtx adds advances to it. Character codes map to glyph indices until the glyphs exist.
 * Simple outlines are traced here; composite ones are stored as parts for Glyph::get_path to join
 * later.
 */
#include "qorkit/text/Font.h"

#include "nme/utils/ByteArray.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/NumberFormat.h"
#include "qorkit/text/FontInput.h"

#include <cmath>
#include <iostream>
#include <utility>

namespace qorkit::text {

// The asset manager makes fonts by this name from the bytes of a font file.
QORKIT_REGISTER_CLASS(ClassRegistry::define<Font>("qorkit.text.Font").dynamicFactory([](const Dynamic& d) {
    Ref<nme::utils::ByteArray> bytes = d.asRef<nme::utils::ByteArray>();
    // Null bytes become an empty vector, so the constructor's first read raises an end-of-data
    // error instead of a null reference being followed.
    return Ref<RefCounted>(make<Font>(bytes ? bytes->data : std::vector<uint8_t>()));
}));

namespace {

// No table can be read from -1, since FontInput refuses reads at negative positions, so the value
// is free to mean that a table was not listed.
constexpr int kNoOffset = -1;

std::string offsetText(int64_t offset) { return formatInt(offset); }

}  // namespace

Font::Font(std::vector<uint8_t> bytes) {
    FontInput input(std::move(bytes));
    input.set_position(0);
    // The header bytes 00 01 00 00 read as exactly 1. The only other header let through is OTTO,
    // so that a font with CFF outlines reaches the clearer error raised in the directory loop.
    const double version = readFixed(input);
    if (version != 1) {
        input.set_position(0);
        if (readTag(input) != "OTTO") throw Error("Unknown font version " + formatNumber(version));
    }
    input.set_position(4);
    const int tableCount = input.readUnsignedShort();
    int64_t glyfOffset = kNoOffset, locaOffset = kNoOffset, hmtxOffset = kNoOffset;
    for (int i = 0; i < tableCount; ++i) {
        // The directory starts at byte 12 with 16 bytes per record: tag, checksum, offset, length.
        // Record 2 is therefore at 12 + 2 * 16 = 44. Setting the position afresh on each pass
        // makes the loop independent of where the last table reader stopped.
        input.set_position(12 + int64_t(i) * 16);
        const std::string tag = readTag(input);
        input.skip(4);
        const int64_t offset = input.readInt();
        const int64_t length = static_cast<uint32_t>(input.readInt());
        if (tag == "CFF ") throw Error("Unsupported font (CFF)");
        if (tag == "OS/2") gotoBytesAndCall(input, offset, [this](FontInput& in) { parseOS2Table(in); });
        else if (tag == "cmap") gotoBytesAndCall(input, offset, [this](FontInput& in) { parseCmapTable(in); });
        else if (tag == "head") gotoBytesAndCall(input, offset, [this](FontInput& in) { parseHeadTable(in); });
        else if (tag == "hhea") gotoBytesAndCall(input, offset, [this](FontInput& in) { parseHheaTable(in); });
        else if (tag == "maxp") gotoBytesAndCall(input, offset, [this](FontInput& in) { parseMaxPTable(in); });
        else if (tag == "glyf") {
            // Only noted for now: the directory may list glyf before head, hhea or maxp, whose
            // values are needed to read it.
            glyfOffset = offset;
            _glyfLength = length;
        }
        else if (tag == "hmtx") hmtxOffset = offset;
        else if (tag == "loca") locaOffset = offset;
    }
    if (glyfOffset == kNoOffset || locaOffset == kNoOffset || hmtxOffset == kNoOffset) {
        throw Error("Missing font data - glyf: " + offsetText(glyfOffset) + " loca: " + offsetText(locaOffset) +
                    " hmtx: " + offsetText(hmtxOffset));
    }
    input.set_position(locaOffset);
    // The order from here on matters: loca needs the glyph count from maxp and the format from
    // head, glyf needs the loca offsets, and hmtx walks the glyph list that glyf fills.
    const std::vector<int64_t> offsets = parseLocaTable(input, _glyphCount, _indexToLocFormat == 0);
    input.set_position(glyfOffset);
    parseGlyfTable(input, offsets);
    input.set_position(hmtxOffset);
    parseHmtxTable(input, _hMetricCount, glyphs);

    for (const auto& [code, index] : _glyphIndexByCharCode) {
        // A character mapped to an index past the glyph list gets an empty reference, which
        // getGlyph returns as null and drawText skips.
        _glyphsByCharCode[code] = index < static_cast<int>(glyphs.size()) ? glyphs[static_cast<std::size_t>(index)]
                                                                          : Ref<Glyph>();
    }
    _glyphIndexByCharCode.clear();
    // Only parts placed by matching points need the points of the glyphs they are built from.
    if (!_matchesPoints) {
        // This waits until all glyphs are parsed, because a later composite may be the first to
        // set _matchesPoints. Swapping with an empty vector releases the memory, which clear()
        // need not do.
        for (const Ref<Glyph>& g : glyphs) std::vector<double>().swap(g->_points);
    }

    ascender = _winAscent;
    descender = _winDescent;
    // What the line height adds to the em square. With ascent 1800, descent 400 and 2048 units per
    // em, lineHeight is 2200 and lineGap is 152; the gap is negative when the two together are
    // smaller than the em.
    lineGap = _winAscent + _winDescent - _unitsPerEm;
    lineHeight = _winAscent + _winDescent;
    size = _unitsPerEm;
}

Font::~Font() {
    // Glyphs point back at their font; cut the links before the font goes.
    for (const Ref<Glyph>& g : glyphs) g->font = nullptr;
}

IGlyph* Font::getGlyph(int charCode) const {
    auto it = _glyphsByCharCode.find(charCode);
    // The pointer is borrowed from the font's own reference. Null covers both a code that is not
    // mapped and one mapped to an index without a glyph.
    return it == _glyphsByCharCode.end() ? nullptr : it->second.get();
}

// Each call makes a new path, which stays empty when the text is empty or none of its characters
// has a glyph.
Ref<geom::Path> Font::getPathForText(std::string_view text, double x, double y, int textSize) {
    Ref<geom::Path> path = make<geom::Path>();
    drawText(*path, text, x, y, textSize);
    return path;
}

double Font::readFixed(FontInput& input) {
    const double whole = input.readUnsignedShort();
    return whole + input.readUnsignedShort() / 65535.0;
}

double Font::readVersion(FontInput& input) {
    const double major = input.readUnsignedShort();
    return major + input.readUnsignedShort() * (1.0 / 4096) / 10;
}

// A signed 16-bit number with 14 fraction bits: 0x4000 gives 1, 0xC000 gives -1, and the range
// runs from -2 to just under 2.
double Font::readF2Dot14(FontInput& input) { return input.readShort() * (1.0 / 16384); }

std::string Font::readTag(FontInput& input) { return input.readBytesAsText(4); }

// The bits come back as a signed number, so values from 2^31 up are negative. For loca entries,
// the range test in parseGlyfTable turns those away.
int32_t Font::readUInt32(FontInput& input) { return input.readInt(); }

void Font::gotoBytesAndCall(FontInput& input, int64_t offset, const std::function<void(FontInput&)>& reader) {
    const int64_t back = input.get_position();
    // Setting an offset beyond the data does not fail by itself; the reader's first read does. The
    // old position is put back only if the reader returns normally.
    input.set_position(offset);
    reader(input);
    input.set_position(back);
}

void Font::parseHeadTable(FontInput& input) {
    input.skip(4);
    readFixed(input);
    input.skip(4);
    // A mismatch means the directory entry does not lead to a real head table, so neither the
    // units per em nor the loca format that follow could be relied on.
    if (static_cast<uint32_t>(readUInt32(input)) != 0x5F0F3CF5u) throw Error("Font header magic number is incorrect.");
    input.skip(2);
    _unitsPerEm = input.readUnsignedShort();
    input.skip(16 + 8 + 6);
    _indexToLocFormat = input.readShort();
}

void Font::parseHheaTable(FontInput& input) {
    input.skip(4);
    _hheaAscender = input.readShort();
    _hheaDescender = input.readShort();
    _hheaLineGap = input.readShort();
    input.skip(14 + 8 + 2);
    _hMetricCount = input.readUnsignedShort();
}

void Font::parseMaxPTable(FontInput& input) {
    input.skip(4);
    _glyphCount = input.readUnsignedShort();
}

void Font::parseOS2Table(FontInput& input) {
    input.skip(68);
    _sTypoAscender = input.readShort();
    _sTypoDescender = input.readShort();
    _sTypoLineGap = input.readShort();
    _winAscent = input.readShort();
    _winDescent = input.readShort();
}

void Font::parseCmapTable(FontInput& input) {
    const int64_t start = input.get_position();
    if (input.readUnsignedShort() != 0) throw Error("Cmap table version should be 0");
    const int records = input.readUnsignedShort();
    bool found = false;
    for (int i = 0; i < records && !found; ++i) {
        const int platform = input.readUnsignedShort();
        const int encoding = input.readUnsignedShort();
        const int32_t offset = readUInt32(input);
        // Platform 3 is Windows, where encoding 0 is for symbol fonts and 1 for Unicode's 16-bit
        // range. The first such record wins, and later ones are not looked at.
        if (platform != 3 || (encoding != 0 && encoding != 1)) continue;
        if (offset == -1) throw Error("Unsupported Cmap");
        // Subtable offsets count from the start of the cmap table, not from the start of the file.
        if (offset > 0) input.set_position(start + offset);
        found = true;
    }
    if (!found) throw Error("Unsupported Cmap");
    if (input.readUnsignedShort() != 4) throw Error("Unsupported Cmap");
    input.skip(4);
    // The file stores twice the segment count. The arrays then follow one after another: end
    // codes, a padding word, start codes, deltas and range offsets.
    const int segments = input.readUnsignedShort() / 2;
    input.skip(6);
    std::vector<int> ends(static_cast<std::size_t>(segments)), starts(ends.size()), deltas(ends.size());
    for (int& e : ends) e = input.readUnsignedShort();
    input.skip(2);
    for (int& s : starts) s = input.readUnsignedShort();
    for (int& d : deltas) d = input.readUnsignedShort();
    if (segments == 0) return;
    // Well-formed segments never overlap, so no more codes than 16 bits can name are ever mapped;
    // overlapping ones could otherwise ask for billions of look-ups.
    int64_t codesLeft = 0x10000;
    // The last segment is left out, since the format reserves it for the closing 0xFFFF marker.
    // Range offsets are read one at a time here because glyph look-ups are relative to where each
    // one lies.
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        const int rangeOffset = input.readUnsignedShort();
        const int64_t after = input.get_position();
        if (starts[i] <= ends[i]) {
            // Charged before the codes are mapped, so an oversized segment fails without doing its
            // work. A segment from 65 to 90 costs 26.
            codesLeft -= ends[i] - starts[i] + 1;
            if (codesLeft < 0) throw Error("Unsupported Cmap");
            for (int c = starts[i]; c <= ends[i]; ++c) {
                int glyphIndex;
                if (rangeOffset == 0) {
                    // Deltas are read unsigned and the sum wraps at 16 bits, which makes large
                    // deltas act as negative ones: code 65 with delta 65507 gives 65572, which
                    // wraps to glyph 36.
                    glyphIndex = (c + deltas[i]) & 0xFFFF;
                } else {
                    // The range offset counts from its own position, which is after - 2. If that
                    // word is at 100 and holds 20, the fourth code of the segment is looked up at
                    // 100 + 20 + 6 = 126.
                    input.set_position(after - 2 + rangeOffset + 2 * int64_t(c - starts[i]));
                    const int value = input.readUnsignedShort();
                    // Zero stands for the missing glyph and must stay zero, so the delta is not
                    // added to it.
                    glyphIndex = value == 0 ? 0 : (value + deltas[i]) & 0xFFFF;
                }
                _glyphIndexByCharCode[c] = glyphIndex;
            }
        }
        // The look-ups above move the stream, so it returns to the next segment's range offset.
        input.set_position(after);
    }
}

std::vector<int64_t> Font::parseLocaTable(FontInput& input, int count, bool shortOffsets) {
    std::vector<int64_t> offsets;
    offsets.reserve(static_cast<std::size_t>(count) + 1);
    // Reads one entry more than there are glyphs, as glyph i runs from entry i to entry i + 1.
    // Short entries are stored halved: 150 means byte 300.
    for (int i = 0; i <= count; ++i) {
        offsets.push_back(shortOffsets ? int64_t(input.readUnsignedShort()) * 2 : int64_t(readUInt32(input)));
    }
    return offsets;
}

void Font::parseGlyfTable(FontInput& input, const std::vector<int64_t>& offsets) {
    if (offsets.size() < 2) return;
    const int64_t start = input.get_position();
    for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
        const int index = static_cast<int>(i);
        // An entry starting outside the table (long offsets read as signed may be negative) would
        // read other bytes as a glyph: it has no outline.
        const bool inTable = offsets[i] >= 0 && offsets[i] < _glyfLength;
        // Two equal offsets mark a glyph without an outline, such as a space. It still gets an
        // object, so that a glyph's place in the list equals its index, which composites, the
        // character map and hmtx depend on.
        if (inTable && offsets[i] != offsets[i + 1]) {
            input.set_position(start + offsets[i]);
            glyphs.push_back(parseGlyphFromGlyfTableEntry(*this, index, input));
        } else {
            glyphs.push_back(make<Glyph>(this, index));
        }
    }
}

namespace {

// Flag bits of one outline point. The two "same" bits change meaning with the matching "short"
// bit, as parseGlyfTableCoordinate shows.
constexpr int kOnCurve = 1;
constexpr int kXShort = 2;
constexpr int kYShort = 4;
constexpr int kRepeat = 8;
constexpr int kXSame = 16;
constexpr int kYSame = 32;

// Flag bits of one composite part. The three matrix bits are tested in turn, and the first one set
// decides how many numbers are read.
constexpr int kArgsAreWords = 0x1;
constexpr int kArgsAreXYValues = 0x2;
constexpr int kHaveScale = 0x8;
constexpr int kMoreComponents = 0x20;
constexpr int kHaveXYScale = 0x40;
constexpr int kHaveTwoByTwo = 0x80;
constexpr int kScaledComponentOffset = 0x800;

// False, with part of the outline traced, when the contours would trace more points than the glyph
// holds: end indices that go backwards make later contours re-trace earlier points.
// A contour starts on its first point when that is on-curve, else on its last point when that is
// (which then ends the contour), else halfway between the two; off-curve neighbours meet at their
// midpoint, and the contour closes back to its start.
bool traceContours(geom::Path& path, const std::vector<int>& ends, const std::vector<uint8_t>& flags,
                   const std::vector<double>& xs, const std::vector<double>& ys) {
    const int n = static_cast<int>(flags.size());
    int64_t traced = 0;
    auto on = [&](int i) { return (flags[static_cast<std::size_t>(i)] & kOnCurve) != 0; };
    auto X = [&](int i) { return xs[static_cast<std::size_t>(i)]; };
    // The file has y pointing up and paths have it pointing down, so y is negated on reading.
    auto Y = [&](int i) { return -ys[static_cast<std::size_t>(i)]; };
    int s = 0;
    for (int e : ends) {
        const int first = s;
        // Moved on before the test, so even a skipped end decides where the next contour begins.
        s = e + 1;
        // End points out of order or past the points name no contour.
        if (e < first || e >= n) continue;
        // With six points and ends 5, 2, 5, the first contour traces 6, the second is skipped but
        // sets the next start to 3, and the third brings the total to 9, above 6, so tracing
        // stops.
        traced += e - first + 1;
        if (traced > n) return false;
        int from = first, to = e;
        double startX, startY;
        if (on(first)) {
            startX = X(first), startY = Y(first);
            ++from;
        } else if (on(e)) {
            startX = X(e), startY = Y(e);
            --to;
        } else {
            startX = (X(first) + X(e)) / 2, startY = (Y(first) + Y(e)) / 2;
        }
        path.moveTo(startX, startY);
        // Index of an off-curve point still waiting for the end of its curve, or -1 when there is
        // none.
        int control = -1;
        for (int i = from; i <= to; ++i) {
            if (on(i)) {
                if (control < 0) path.lineTo(X(i), Y(i));
                else path.curveToQuad(X(control), Y(control), X(i), Y(i));
                control = -1;
                continue;
            }
            if (control >= 0) {
                // Two off-curve points in a row imply an on-curve point halfway: controls at (0,
                // 0) and (10, 20) end the first curve at (5, 10), and the second control then
                // waits in turn.
                path.curveToQuad(X(control), Y(control), (X(control) + X(i)) / 2, (Y(control) + Y(i)) / 2);
            }
            control = i;
        }
        if (control < 0) path.lineTo(startX, startY);
        else path.curveToQuad(X(control), Y(control), startX, startY);
    }
    return true;
}

}  // namespace

Ref<Glyph> Font::parseGlyphFromGlyfTableEntry(Font& font, int index, FontInput& input) {
    Ref<Glyph> glyph = make<Glyph>(&font, index);
    const int contours = input.readShort();
    input.skip(4);
    glyph->right = input.readShort();
    // The top of the bounding box measured up from the baseline, not the distance between its
    // bottom and top.
    glyph->height = input.readShort();
    if (contours == 0) return glyph;
    if (contours > 0) {
        std::vector<int> ends(static_cast<std::size_t>(contours));
        for (int& e : ends) e = input.readUnsignedShort();
        input.skip(input.readUnsignedShort());
        const int points = ends.back() + 1;
        // The budget is shared by the whole font and charged before anything is allocated for the
        // points. Eight glyphs of 65536 points use it up exactly, and a ninth raises the error.
        font._pointBudget -= points;
        if (font._pointBudget < 0) throw Error("Font outlines are too large");
        std::vector<uint8_t> flags;
        flags.reserve(static_cast<std::size_t>(points));
        while (static_cast<int>(flags.size()) < points) {
            const uint8_t flag = input.readUnsignedByte();
            flags.push_back(flag);
            if (flag & kRepeat) {
                // The count gives extra copies, so a count of 3 yields four equal flags. Stopping
                // at the point total keeps flags and coordinates the same length.
                for (int r = input.readUnsignedByte(); r > 0 && static_cast<int>(flags.size()) < points; --r) {
                    flags.push_back(flag);
                }
            }
        }
        std::vector<double> xs(flags.size()), ys(flags.size());
        double v = 0;
        // Coordinates are stored as differences, all x values before all y values, so v carries
        // the running position and starts again from 0 for y.
        for (std::size_t p = 0; p < flags.size(); ++p) {
            xs[p] = v = parseGlyfTableCoordinate(input, v, flags[p] & kXShort, flags[p] & kXSame);
        }
        v = 0;
        for (std::size_t p = 0; p < flags.size(); ++p) {
            ys[p] = v = parseGlyfTableCoordinate(input, v, flags[p] & kYShort, flags[p] & kYSame);
        }
        glyph->path = make<geom::Path>();
        if (!traceContours(*glyph->path, ends, flags, xs, ys)) {
            // Drops the part already traced. The glyph keeps its index and metrics, but it has no
            // points that a composite could match.
            glyph->path = make<geom::Path>();
            if (!std::exchange(font._reportedDamage, true))
                std::cerr << "Font glyph " << index << " re-traces its points; damaged glyphs are left empty\n";
            return glyph;
        }
        glyph->_points.reserve(2 * flags.size());
        // Stored with y negated, as in the traced path, so matching points and outlines share one
        // coordinate system.
        for (std::size_t p = 0; p < flags.size(); ++p) glyph->_points.insert(glyph->_points.end(), {xs[p], -ys[p]});
        return glyph;
    }
    // Having this list is what marks the glyph as composite. Its path stays unset until get_path
    // joins the parts, which may come later in the file than this glyph.
    std::vector<GlyphComp>& parts = glyph->_components.emplace();
    int flags;
    do {
        flags = input.readUnsignedShort();
        GlyphComp& comp = parts.emplace_back(input.readUnsignedShort());
        const bool offsets = flags & kArgsAreXYValues;
        int first, second;
        if (flags & kArgsAreWords) {
            // Offsets are signed and point numbers are not: in the byte form, 0xFB is -5 as an
            // offset but 251 as a point number.
            first = offsets ? input.readShort() : input.readUnsignedShort();
            second = offsets ? input.readShort() : input.readUnsignedShort();
        } else {
            first = offsets ? input.readByte() : input.readUnsignedByte();
            second = offsets ? input.readByte() : input.readUnsignedByte();
        }
        if (offsets) {
            comp.tx = first;
            comp.ty = -second;
        } else {
            comp.parentPoint = first;
            comp.childPoint = second;
            font._matchesPoints = true;
        }
        // The matrix is given for y up; with y down its off-diagonal terms change sign.
        if (flags & kHaveScale) {
            comp.ta = comp.td = readF2Dot14(input);
        } else if (flags & kHaveXYScale) {
            comp.ta = readF2Dot14(input);
            comp.td = readF2Dot14(input);
        } else if (flags & kHaveTwoByTwo) {
            comp.ta = readF2Dot14(input);
            comp.tb = -readF2Dot14(input);
            comp.tc = -readF2Dot14(input);
            comp.td = readF2Dot14(input);
        }
        // Offsets flagged as scaled grow with the length of each axis's matrix column, as FreeType
        // (and so most renderers) reads them.
        if (offsets && (flags & kScaledComponentOffset) && (flags & (kHaveScale | kHaveXYScale | kHaveTwoByTwo))) {
            // For a plain scale of 0.5 the length is 0.5, so an offset of 100 becomes 50.
            comp.tx *= std::hypot(comp.ta, comp.tc);
            comp.ty *= std::hypot(comp.td, comp.tb);
        }
    } while (flags & kMoreComponents);
    return glyph;
}

double Font::parseGlyfTableCoordinate(FontInput& input, double previous, bool isShort, bool same) {
    // For a one-byte difference, "same" gives the sign: from 100, a byte of 30 leads to 130 when
    // set and 70 when not. Otherwise "same" means no change and nothing is read, and without it a
    // signed word is added.
    if (isShort) {
        const double delta = input.readUnsignedByte();
        return same ? previous + delta : previous - delta;
    }
    return same ? previous : previous + input.readShort();
}

void Font::parseHmtxTable(FontInput& input, int hMetricCount, std::vector<Ref<Glyph>>& glyphList) {
    int advance = 0;
    for (const Ref<Glyph>& glyph : glyphList) {
        // Glyphs past the metric count repeat the last advance read, as fixed-width fonts use.
        // With two metrics of 600 and 500, glyph 2 and those after it get 500. The list must be in
        // index order.
        if (glyph->index < hMetricCount) {
            advance = input.readUnsignedShort();
            input.skip(2);
        }
        glyph->xAdvance = advance;
    }
}

}  // namespace qorkit::text
