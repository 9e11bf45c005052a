// Compares a frame drawn the fast way with the same frame drawn the plain way where it counts:
// wherever the plain frame is one flat colour around a pixel (no edge near it), the
// fast frame must show that colour there. A seam, a picture's edge, a halo or a cut shape shows
// in such places; the fast way's own smoothing of edges does not.
#pragma once

#include "nme/image/Image.h"

#include <cstdint>
#include <vector>

namespace replaytest {

class FlatAreaComparison {
public:
    // A pixel is in a flat area when each channel of the square around it, `kReach` pixels each
    // way, spans at most `kFlatWithin` levels; there, the fast frame may differ by at most
    // `kSameWithin` levels a channel. A pixel's reach keeps a picture's edge or a seam found right
    // beside a shape's straight side.
    static constexpr int kReach = 1;
    static constexpr int kFlatWithin = 2;
    static constexpr int kSameWithin = 6;
    // Mismatches listed at most, first rows first.
    static constexpr std::size_t kListed = 5;

    struct Mismatch {
        int x, y;
        std::uint32_t plain, fast;  // 0xRRGGBB
    };

    // Differing pixels count in groups of `kSmallestGroup` or more, touching side by side or corner
    // to corner. A smaller group is where a point thinner than a pixel (a horn's tip), in a
    // picture drawn between pixels and filtered, ends a pixel further than in the plain frame, or
    // the dot where two parts' smoothed edges meet falls a pixel aside; a seam, a picture's edge,
    // a halo or a cut shape differs in a line or an area.
    static constexpr std::size_t kSmallestGroup = 4;
    FlatAreaComparison(const nme::image::Image& plain, const nme::image::Image& fast);

    bool sameSize() const { return _sameSize; }
    long mismatched() const { return _mismatched; }
    const std::vector<Mismatch>& firstMismatches() const { return _first; }
    // The plain frame faded, each mismatch red on it.
    nme::image::Image difference() const;

private:
    const nme::image::Image& _plain;
    std::vector<bool> _mismatch;
    bool _sameSize;
    long _mismatched = 0;
    std::vector<Mismatch> _first;
};

}  // namespace replaytest
