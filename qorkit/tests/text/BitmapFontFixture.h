// An AngelCode text font made in code, with the same few letters as the TrueType fixture so both
// font kinds set the same words: "o" (a ring), "l" (a bar in a 10-wide cell), "." (a dot), "ö" (a
// ring with two dots) and the space. Design size 20, line height 24. The page is 64 × 32 pixels,
// glyphs drawn in dark blue; it is served with the description through the asset manager's byte
// reader under "fonts/fixture.fnt" and "fonts/page.png".
#pragma once

#include "../display/DisplayFixtures.h"
#include "qorkit/assets/QORAssets.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fixtures {

constexpr uint32_t kInk = 0xFF203080;

inline std::vector<uint8_t> bitmapFontPage() {
    return png(64, 32, [](int x, int y) -> uint32_t {
        auto ring = [](int cx, int cy, int px, int py) {
            const int dx = 2 * (px - cx) + 1, dy = 2 * (py - cy) + 1;
            const int d = dx * dx * 36 / 49 + dy * dy;  // a 12 × 14 ellipse
            return d <= 14 * 14 && d >= 7 * 7;
        };
        if (x < 12 && y < 14) return ring(6, 7, x, y) ? kInk : 0;                      // o at (0, 0)
        if (x >= 14 && x < 24 && y < 16) return x >= 17 && x < 21 ? kInk : 0;          // l at (14, 0)
        if (x >= 26 && x < 30 && y >= 20 && y < 24) return kInk;                        // . at (26, 20)
        if (x >= 32 && x < 44 && y < 18) {                                              // ö at (32, 0)
            if (y < 3) return (x >= 34 && x < 37) || (x >= 39 && x < 42) ? kInk : 0;
            return y >= 4 && ring(38, 11, x, y) ? kInk : 0;
        }
        return 0;
    });
}

inline std::string bitmapFontDescription(const std::string& lineEnd = "\n") {
    const char* lines[] = {
        "info face=\"Fixture Font\" size=20 bold=0 unicode=1 padding=0,0,0,0",
        "common lineHeight=24 base=18 scaleW=64 scaleH=32 pages=1",
        "page id=0 file=\"page.png\"",
        "chars count=5",
        "char id=111 x=0 y=0 width=12 height=14 xoffset=0 yoffset=4 xadvance=14 page=0 chnl=15",
        "char id=108 x=14 y=0 width=10 height=16 xoffset=0 yoffset=2 xadvance=10 page=0 chnl=15",
        "char id=46 x=26 y=20 width=4 height=4 xoffset=1 yoffset=14 xadvance=6 page=0 chnl=15",
        "char id=246 x=32 y=0 width=12 height=18 xoffset=0 yoffset=0 xadvance=14 page=0 chnl=15",
        "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=18 xadvance=8 page=0 chnl=15",
    };
    std::string out;
    for (const char* l : lines) out += std::string(l) + lineEnd;
    return out;
}

// Serves the given files (path -> bytes) through the asset manager, after a reset.
inline void serveAssets(std::map<std::string, std::vector<uint8_t>> files) {
    qorkit::assets::QORAssets::_resetForTests();
    qorkit::assets::QORAssets::setByteReader(
        [files = std::move(files)](const std::string& p) -> std::optional<std::vector<uint8_t>> {
            auto it = files.find(p);
            if (it == files.end()) return std::nullopt;
            return it->second;
        });
}

inline std::vector<uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

inline void serveBitmapFont(const std::string& lineEnd = "\n") {
    serveAssets({{"fonts/fixture.fnt", bytesOf(bitmapFontDescription(lineEnd))}, {"fonts/page.png", bitmapFontPage()}});
}

}  // namespace fixtures
