// The rectangles of a bitmap that drawing it can change pixels with: for bands of its rows, the
// columns holding a texel that is not fully transparent, widened by a texel on every side (what
// filtering reads). A large bitmap turned or scaled (a ray, a cloud, a hill) is drawn as these
// alone, which leaves out the pixels where it would only blend in nothing.
#pragma once

#include <vector>

namespace nme::display {
class BitmapData;
}

namespace nme::gl {

class OpaqueBands {
public:
    struct Band {
        int x0, y0, x1, y1;  // texels, the ends left out
    };

    // Measures the bitmap's pixels as they are now (storage is kept between measures).
    void measure(const display::BitmapData& bitmap);

    const std::vector<Band>& bands() const { return _bands; }
    // The share of the bitmap's texels the bands hold.
    double coverage() const { return _coverage; }

private:
    std::vector<int> _rowStart;  // first and one past the last column not transparent; equal when none
    std::vector<int> _rowEnd;
    std::vector<Band> _bands;
    double _coverage = 1;
};

}  // namespace nme::gl
