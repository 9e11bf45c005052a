// Row spans of texels that are not fully transparent, gathered into bands.
#include "nme/gl/OpaqueBands.h"

#include "nme/display/BitmapData.h"

#include <algorithm>

namespace nme::gl {

namespace {

// Rows a band holds at least: fewer, larger bands cost fewer vertices; a tall bitmap is cut
// into at most this many.
constexpr int kBandRows = 16;
constexpr int kMostBands = 16;

}  // namespace

void OpaqueBands::measure(const display::BitmapData& bitmap) {
    const int w = bitmap.get_width(), h = bitmap.get_height();
    _bands.clear();
    _rowStart.assign(std::size_t(std::max(h, 0)), 0);
    _rowEnd.assign(std::size_t(std::max(h, 0)), 0);
    if (w <= 0 || h <= 0) {
        _coverage = 0;
        return;
    }
    const std::uint8_t* pixels = bitmap.pixels();
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = pixels + std::size_t(y) * std::size_t(w) * 4;
        int start = 0, end = w;
        while (start < w && row[std::size_t(start) * 4 + 3] == 0) ++start;
        while (end > start && row[std::size_t(end - 1) * 4 + 3] == 0) --end;
        _rowStart[std::size_t(y)] = start;
        _rowEnd[std::size_t(y)] = end;
    }
    const int count = std::clamp(h / kBandRows, 1, kMostBands);
    long texels = 0;
    for (int b = 0; b < count; ++b) {
        const int r0 = h * b / count, r1 = h * (b + 1) / count;
        // A pixel's filtered texel may lie a row or a column beyond the band's own.
        int x0 = w, x1 = 0, y0 = r1, y1 = r0;
        for (int y = std::max(r0 - 1, 0); y < std::min(r1 + 1, h); ++y) {
            const int start = _rowStart[std::size_t(y)], end = _rowEnd[std::size_t(y)];
            if (start == end) continue;
            x0 = std::min(x0, start - 1);
            x1 = std::max(x1, end + 1);
            y0 = std::min(y0, y - 1);
            y1 = std::max(y1, y + 2);
        }
        x0 = std::max(x0, 0);
        x1 = std::min(x1, w);
        y0 = std::max(y0, r0);
        y1 = std::min(y1, r1);
        if (x0 >= x1 || y0 >= y1) continue;
        _bands.push_back({x0, y0, x1, y1, x0, x1, x0, x1});
    }
    for (std::size_t i = 0; i + 1 < _bands.size(); ++i) {
        Band &upper = _bands[i], &lower = _bands[i + 1];
        if (upper.y1 != lower.y0) continue;
        upper.bottom0 = lower.top0 = std::min(upper.x0, lower.x0);
        upper.bottom1 = lower.top1 = std::max(upper.x1, lower.x1);
    }
    for (const Band& b : _bands)
        texels += long(b.top1 - b.top0 + b.bottom1 - b.bottom0) * long(b.y1 - b.y0) / 2;
    _coverage = double(texels) / (double(w) * double(h));
}

}  // namespace nme::gl
