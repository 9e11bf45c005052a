/*
 * Converts between a packed colour and the three colour offsets, and folds two transforms into one
 * that has the effect of both in turn.
 */
#include "nme/geom/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace nme::geom {

namespace {
// Rounded, then clamped, so that no channel spills into its neighbour's bits: 254.6 gives 255 and
// -3 gives 0.
uint32_t channel(double offset) { return static_cast<uint32_t>(std::clamp(std::lround(offset), 0L, 255L)); }
}  // namespace

uint32_t ColorTransform::get_color() const {
    return channel(redOffset) << 16 | channel(greenOffset) << 8 | channel(blueOffset);
}

void ColorTransform::set_color(uint32_t rgb) {
    // The alpha multiplier and offset are left alone, so setting a colour keeps the fade.
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 0xFF;
    greenOffset = (rgb >> 8) & 0xFF;
    blueOffset = rgb & 0xFF;
}

void ColorTransform::concat(const ColorTransform& second) {
    // (c·m1 + o1)·m2 + o2 has the offset o1·m2 + o2: 100, then a multiplier of 0.5 and an offset
    // of 10, gives 60. Offsets come before the multipliers so that a transform concatenated with
    // itself still reads its old multipliers.
    redOffset = redOffset * second.redMultiplier + second.redOffset;
    greenOffset = greenOffset * second.greenMultiplier + second.greenOffset;
    blueOffset = blueOffset * second.blueMultiplier + second.blueOffset;
    alphaOffset = alphaOffset * second.alphaMultiplier + second.alphaOffset;
    redMultiplier *= second.redMultiplier;
    greenMultiplier *= second.greenMultiplier;
    blueMultiplier *= second.blueMultiplier;
    alphaMultiplier *= second.alphaMultiplier;
}

}  // namespace nme::geom
