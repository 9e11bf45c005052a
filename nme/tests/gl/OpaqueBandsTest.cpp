// A bitmap's opaque bands hold every texel that is not transparent with the texels filtering reads
// around it, and leave out enough of a ray's or a blob's margins to be worth drawing alone.
#include "nme/display/BitmapData.h"
#include "nme/gl/OpaqueBands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using nme::display::BitmapData;
using nme::gl::OpaqueBands;

namespace {

BitmapData painted(int w, int h, const std::function<bool(int, int)>& inside) {
    BitmapData bitmap(w, h, true, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inside(x, y)) bitmap.setPixel32(x, y, 0x40FFFFFF);
    return bitmap;
}

bool inBands(const OpaqueBands& bands, int x, int y) {
    for (const auto& b : bands.bands())
        if (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1) return true;
    return false;
}

TEST(OpaqueBands, HoldEveryVisibleTexelAndItsNeighboursAndLittleElse) {
    const struct {
        const char* name;
        int w, h;
        std::function<bool(int, int)> inside;
        double most;  // coverage at most
    } cases[] = {
        // A ray: the starburst's triangle, wide at the top, a point at the bottom.
        {"ray", 120, 600, [](int x, int y) { return std::abs(x - 60) * 600 <= 60 * (600 - y); }, 0.6},
        {"disc", 200, 100, [](int x, int y) { return std::hypot(x - 100, (y - 50) * 2) < 95; }, 0.9},
        {"one texel", 40, 40, [](int x, int y) { return x == 0 && y == 39; }, 0.01},
        {"opaque", 50, 50, [](int, int) { return true; }, 1},
        {"empty", 50, 50, [](int, int) { return false; }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BitmapData bitmap = painted(c.w, c.h, c.inside);
        OpaqueBands bands;
        bands.measure(bitmap);
        EXPECT_LE(bands.coverage(), c.most);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                if (!c.inside(x, y)) continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= c.w || ny >= c.h) continue;
                        ASSERT_TRUE(inBands(bands, nx, ny)) << nx << ',' << ny;
                    }
            }
    }
}

}  // namespace
