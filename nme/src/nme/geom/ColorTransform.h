// The framework's colour transform: each channel c (0 to 255) becomes c·multiplier + offset, then
// clamped. Alpha of a display object is its colour transform's alpha multiplier. A plain value.
#pragma once

#include <cstdint>

namespace nme::geom {

class ColorTransform {
public:
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    ColorTransform() = default;
    ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0, double bo = 0,
                   double ao = 0)
        : redMultiplier(rm), greenMultiplier(gm), blueMultiplier(bm), alphaMultiplier(am), redOffset(ro),
          greenOffset(go), blueOffset(bo), alphaOffset(ao) {}

    // The colour as 0xRRGGBB: setting it makes the multipliers 0 and the offsets the channels.
    uint32_t get_color() const;
    void set_color(uint32_t rgb);

    // This transform first, then `second` (as Matrix::concat): a child's transform concatenated
    // with its parent's gives what the child shows on screen.
    void concat(const ColorTransform& second);

    bool isIdentity() const { return *this == ColorTransform(); }
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace nme::geom
