// Writes small TrueType files for the text tests: head, hhea, maxp, OS/2, a format-4 cmap, loca,
// glyf and hmtx built from glyph descriptions, so each test can make exactly the font it needs
// (and break it on purpose). The default font has 100 units per em and these glyphs:
//   0 .notdef (no outline), 1 "o" (a ring: a curved outer contour and a square hole),
//   2 "l" (a bar), 3 "ö" (composite: "o" plus two dots),
//   4 "." (a dot), 5 " " (no outline, advance only).
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fixtures {

struct TTPoint {
    int x;
    int y;
    bool on = true;
};

struct TTComponent {
    int glyph;
    int dx;
    int dy;
    int flagsExtra = 0;             // extra flag bits, e.g. 0x8 with a scale
    std::vector<int16_t> scale{};  // F2Dot14 values that follow the offsets
    bool matchPoints = false;       // dx, dy are point numbers (parent, then part) instead of offsets
};

struct TTGlyph {
    std::vector<std::vector<TTPoint>> contours;  // empty and no components: no outline
    std::vector<TTComponent> components;
    int advance = 0;
    int xMax = 0;
    int yMax = 0;
    std::vector<int> endsOverride{};  // contour end indices written instead of the true ones
};

class ByteWriter {
public:
    void u8(int v) { bytes.push_back(uint8_t(v)); }
    void u16(int v) {
        u8(v >> 8);
        u8(v);
    }
    void u32(uint32_t v) {
        u16(int(v >> 16));
        u16(int(v & 0xFFFF));
    }
    void tag(const char* t) {
        for (int i = 0; i < 4; ++i) u8(t[i]);
    }
    void zeros(int n) {
        for (int i = 0; i < n; ++i) u8(0);
    }
    void pad4() {
        while (bytes.size() % 4) u8(0);
    }
    std::vector<uint8_t> bytes;
};

struct TrueTypeBuilder {
    std::vector<TTGlyph> glyphs;
    std::map<int, int> cmap;  // code point -> glyph index
    int unitsPerEm = 100;
    int winAscent = 80;
    int winDescent = 20;
    int hMetricCount = -1;  // -1: one metric per glyph
    bool shortLoca = false;
    std::vector<uint8_t> cmapOverride;                              // replaces the generated cmap
    std::vector<std::pair<std::string, std::vector<uint8_t>>> extra;  // further tables, e.g. "CFF "
    std::vector<std::string> omit;                                  // tables left out
    std::map<int, uint32_t> locaOverride;                           // glyph index -> offset written

    static TrueTypeBuilder standard() {
        TrueTypeBuilder b;
        TTGlyph notdef;
        notdef.advance = 50;
        TTGlyph o;
        // Outer contour: off-curve points only, so every on-curve point is an implied midpoint and
        // the contour starts halfway between its last and first points.
        o.contours.push_back({{40, 0, false}, {80, 0, false}, {80, 70, false}, {0, 70, false}, {0, 0, false}});
        // Hole, wound the other way.
        o.contours.push_back({{25, 20}, {25, 50}, {55, 50}, {55, 20}});
        o.advance = 90;
        o.xMax = 80;
        o.yMax = 70;
        TTGlyph l;
        l.contours.push_back({{10, 0}, {10, 75}, {30, 75}, {30, 0}});
        l.advance = 40;
        l.xMax = 30;
        l.yMax = 75;
        TTGlyph oe;
        oe.components = {{1, 0, 0}, {4, 12, 72}, {4, 52, 72}};
        oe.advance = 90;
        oe.xMax = 80;
        oe.yMax = 85;
        TTGlyph dot;
        dot.contours.push_back({{0, 0}, {0, 12}, {12, 12}, {12, 0}});
        dot.advance = 25;
        dot.xMax = 12;
        dot.yMax = 12;
        TTGlyph space;
        space.advance = 30;
        b.glyphs = {notdef, o, l, oe, dot, space};
        b.cmap = {{'o', 1}, {'l', 2}, {0xF6, 3}, {'.', 4}, {' ', 5}};
        return b;
    }

    std::vector<uint8_t> build() const {
        std::vector<std::pair<std::string, std::vector<uint8_t>>> tables;
        std::vector<uint32_t> offsets;
        ByteWriter glyf;
        for (const TTGlyph& g : glyphs) {
            offsets.push_back(uint32_t(glyf.bytes.size()));
            writeGlyph(glyf, g);
            glyf.pad4();
        }
        offsets.push_back(uint32_t(glyf.bytes.size()));
        for (const auto& [index, offset] : locaOverride) offsets[std::size_t(index)] = offset;
        ByteWriter loca;
        for (uint32_t o : offsets) {
            if (shortLoca) loca.u16(int(o / 2));
            else loca.u32(o);
        }
        const int metrics = hMetricCount < 0 ? int(glyphs.size()) : hMetricCount;
        ByteWriter hmtx;
        for (int i = 0; i < metrics && i < int(glyphs.size()); ++i) {
            hmtx.u16(glyphs[std::size_t(i)].advance);
            hmtx.u16(0);
        }
        ByteWriter head;
        head.u32(0x00010000);
        head.u32(0x00010000);
        head.u32(0);
        head.u32(0x5F0F3CF5);
        head.u16(0);
        head.u16(unitsPerEm);
        head.zeros(16 + 8 + 6);
        head.u16(shortLoca ? 0 : 1);
        head.u16(0);
        ByteWriter hhea;
        hhea.u32(0x00010000);
        hhea.u16(winAscent);
        hhea.u16(-winDescent & 0xFFFF);
        hhea.u16(0);
        hhea.zeros(14 + 8 + 2);
        hhea.u16(metrics);
        ByteWriter maxp;
        maxp.u32(0x00005000);
        maxp.u16(int(glyphs.size()));
        ByteWriter os2;
        os2.zeros(68);
        os2.u16(winAscent);
        os2.u16(-winDescent & 0xFFFF);
        os2.u16(0);
        os2.u16(winAscent);
        os2.u16(winDescent);
        tables = {{"OS/2", os2.bytes}, {"cmap", cmapOverride.empty() ? cmapTable() : cmapOverride},
                  {"glyf", glyf.bytes},  {"head", head.bytes},
                  {"hhea", hhea.bytes},  {"hmtx", hmtx.bytes},
                  {"loca", loca.bytes},  {"maxp", maxp.bytes}};
        for (const auto& e : extra) tables.push_back(e);
        std::erase_if(tables, [this](const auto& t) {
            for (const std::string& o : omit)
                if (o == t.first) return true;
            return false;
        });
        ByteWriter out;
        out.u32(0x00010000);
        out.u16(int(tables.size()));
        out.zeros(6);
        uint32_t at = uint32_t(12 + 16 * tables.size());
        std::vector<uint32_t> starts;
        for (const auto& t : tables) {
            starts.push_back(at);
            at += uint32_t((t.second.size() + 3) / 4 * 4);
        }
        for (std::size_t i = 0; i < tables.size(); ++i) {
            out.tag(tables[i].first.c_str());
            out.u32(0);
            out.u32(starts[i]);
            out.u32(uint32_t(tables[i].second.size()));
        }
        for (const auto& t : tables) {
            out.bytes.insert(out.bytes.end(), t.second.begin(), t.second.end());
            out.pad4();
        }
        return out.bytes;
    }

    // One segment per mapped code (delta only), then the closing 0xFFFF segment.
    std::vector<uint8_t> cmapTable() const {
        std::vector<std::pair<int, int>> segs(cmap.begin(), cmap.end());
        return cmapFromSegments(segs, {});
    }

    // A cmap with one platform-3 encoding-1 format-4 subtable. Each segment (code, glyph) covers one
    // code with delta glyph - code; `raw` segments (start, end, delta, rangeOffset) follow as given.
    struct RawSegment {
        int start, end, delta, rangeOffset;
    };
    static std::vector<uint8_t> cmapFromSegments(const std::vector<std::pair<int, int>>& single,
                                                 std::vector<RawSegment> raw, bool closing = true,
                                                 const std::vector<int>& glyphIdArray = {}) {
        for (const auto& [code, glyph] : single) raw.insert(raw.begin(), {code, code, (glyph - code) & 0xFFFF, 0});
        std::sort(raw.begin(), raw.end(), [](const RawSegment& a, const RawSegment& b) { return a.start < b.start; });
        if (closing) raw.push_back({0xFFFF, 0xFFFF, 1, 0});
        ByteWriter w;
        w.u16(0);
        w.u16(1);
        w.u16(3);
        w.u16(1);
        w.u32(12);
        w.u16(4);
        w.u16(0);
        w.u16(0);
        w.u16(int(raw.size()) * 2);
        w.zeros(6);
        for (const auto& s : raw) w.u16(s.end);
        w.u16(0);
        for (const auto& s : raw) w.u16(s.start);
        for (const auto& s : raw) w.u16(s.delta);
        for (const auto& s : raw) w.u16(s.rangeOffset);
        for (int g : glyphIdArray) w.u16(g);
        return w.bytes;
    }

    static void writeGlyph(ByteWriter& w, const TTGlyph& g) {
        if (g.contours.empty() && g.components.empty()) return;
        if (!g.components.empty()) {
            w.u16(0xFFFF);
            w.zeros(4);
            w.u16(g.xMax);
            w.u16(g.yMax);
            for (std::size_t i = 0; i < g.components.size(); ++i) {
                const TTComponent& c = g.components[i];
                const int low = c.matchPoints ? 0 : -128;
                const bool bytes = c.dx >= low && c.dx < low + 256 && c.dy >= low && c.dy < low + 256;
                int flags = (bytes ? 0 : 1) | (c.matchPoints ? 0 : 2) | c.flagsExtra |
                            (i + 1 < g.components.size() ? 0x20 : 0);
                w.u16(flags);
                w.u16(c.glyph);
                if (bytes) {
                    w.u8(c.dx & 0xFF);
                    w.u8(c.dy & 0xFF);
                } else {
                    w.u16(c.dx & 0xFFFF);
                    w.u16(c.dy & 0xFFFF);
                }
                for (int16_t s : c.scale) w.u16(s & 0xFFFF);
            }
            return;
        }
        w.u16(int(g.endsOverride.empty() ? g.contours.size() : g.endsOverride.size()));
        w.zeros(4);
        w.u16(g.xMax);
        w.u16(g.yMax);
        int end = -1;
        for (const auto& c : g.contours) {
            end += int(c.size());
            if (g.endsOverride.empty()) w.u16(end);
        }
        for (int e : g.endsOverride) w.u16(e);
        w.u16(0);  // no instructions
        std::vector<TTPoint> pts;
        for (const auto& c : g.contours) pts.insert(pts.end(), c.begin(), c.end());
        // Flags use every coordinate form: "same" for no change, a short byte where it fits, else a
        // word; runs of equal flags use the repeat count.
        std::vector<uint8_t> flags;
        int px = 0, py = 0;
        for (const TTPoint& p : pts) {
            const int dx = p.x - px, dy = p.y - py;
            int f = p.on ? 1 : 0;
            if (dx == 0) f |= 16;
            else if (dx > -256 && dx < 256) f |= 2 | (dx > 0 ? 16 : 0);
            if (dy == 0) f |= 32;
            else if (dy > -256 && dy < 256) f |= 4 | (dy > 0 ? 32 : 0);
            flags.push_back(uint8_t(f));
            px = p.x, py = p.y;
        }
        for (std::size_t i = 0; i < flags.size();) {
            std::size_t run = 1;
            while (i + run < flags.size() && flags[i + run] == flags[i] && run < 255) ++run;
            if (run > 1) {
                w.u8(flags[i] | 8);
                w.u8(int(run - 1));
            } else {
                w.u8(flags[i]);
            }
            i += run;
        }
        auto coords = [&](bool isX) {
            int prev = 0;
            for (const TTPoint& p : pts) {
                const int v = isX ? p.x : p.y, d = v - prev;
                prev = v;
                if (d == 0) continue;
                if (d > -256 && d < 256) w.u8(d < 0 ? -d : d);
                else w.u16(d & 0xFFFF);
            }
        };
        coords(true);
        coords(false);
    }
};

}  // namespace fixtures
