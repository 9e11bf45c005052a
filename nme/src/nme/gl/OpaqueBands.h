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
    // Rows y0 to y1 (texels, the end left out) hold visible texels between columns x0 and x1. They
    // are drawn as the quad from columns top0..top1 on row y0 to bottom0..bottom1 on row y1, which
    // holds that rectangle and, where a band follows on at once, shares its edge: quads meeting
    // edge to edge never cover a pixel twice, where a rectangle's corner on another's edge may.
    struct Band {
        int x0, y0, x1, y1;
        int top0, top1, bottom0, bottom1;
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
