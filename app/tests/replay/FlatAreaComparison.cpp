/*
 * Finds the pixels where a fast frame strays from a plain one, doing all the work in the
 * constructor. A first pass marks pixels that differ in red, green or blue while the plain frame
 * is flat around them; a second gathers the marked ones into connected groups and drops the small
 * ones. The accessors and difference() then read the stored result. The plain image is held by
 * reference, so it must outlive the comparison; the fast one is read only during construction.
 */
#include "FlatAreaComparison.h"

#include <algorithm>
#include <cstdlib>

namespace replaytest {

namespace {

// Whether each channel of the square around (x, y), `reach` pixels each way, spans at most
// `within` levels; a square reaching past the image's border is not flat.
bool flatAround(const nme::image::Image& image, int x, int y, int reach, int within) {
    // With a reach of 1 in an image 10 wide, x from 1 to 8 passes, which also keeps the reads
    // below inside the buffer.
    if (x < reach || y < reach || x + reach >= image.width || y + reach >= image.height) return false;
    for (std::size_t c = 0; c < 3; ++c) {
        int low = 255, high = 0;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const int v = image.rgba[(std::size_t(y + dy) * std::size_t(image.width) + std::size_t(x + dx)) * 4 + c];
                low = std::min(low, v);
                high = std::max(high, v);
            }
        // With `within` at 2, levels 100 to 102 are still flat and 100 to 103 are not.
        if (high - low > within) return false;
    }
    return true;
}

std::uint32_t rgb(const nme::image::Image& image, std::size_t pixel) {
    const std::uint8_t* p = &image.rgba[pixel * 4];
    return std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
}

}  // namespace

FlatAreaComparison::FlatAreaComparison(const nme::image::Image& plain, const nme::image::Image& fast)
    : _plain(plain), _sameSize(plain.width == fast.width && plain.height == fast.height) {
    // The count stays 0 here too, so callers must ask sameSize() before taking 0 as a match.
    if (!_sameSize) return;
    const int w = plain.width, h = plain.height;
    const std::size_t pixels = std::size_t(w) * std::size_t(h);
    // Most pixels match: only those that do not are asked whether the plain frame is flat there.
    std::vector<bool> differs(pixels, false);
    for (std::size_t p = 0; p < pixels; ++p) {
        bool same = true;
        for (std::size_t c = 0; c < 3; ++c)
            same = same && std::abs(int(plain.rgba[p * 4 + c]) - int(fast.rgba[p * 4 + c])) <= kSameWithin;
        differs[p] = !same && flatAround(plain, int(p % std::size_t(w)), int(p / std::size_t(w)), kReach, kFlatWithin);
    }
    // Groups of differing pixels, side by side or corner to corner, too small to count are left out.
    _mismatch.assign(pixels, false);
    std::vector<bool> seen(pixels, false);
    std::vector<std::size_t> group;
    for (std::size_t start = 0; start < pixels; ++start) {
        if (!differs[start] || seen[start]) continue;
        group.assign(1, start);
        seen[start] = true;
        // The group doubles as the queue of its own flood fill; it grows inside the loop, hence
        // the index and the size read afresh each turn.
        for (std::size_t i = 0; i < group.size(); ++i) {
            const int x = int(group[i] % std::size_t(w)), y = int(group[i] / std::size_t(w));
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    // Without this, x = -1 would land on the last pixel of the row above.
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const std::size_t n = std::size_t(ny) * std::size_t(w) + std::size_t(nx);
                    if (differs[n] && !seen[n]) {
                        // Marked when queued, not when visited, so no pixel is counted twice in
                        // the group's size.
                        seen[n] = true;
                        group.push_back(n);
                    }
                }
        }
        if (group.size() < kSmallestGroup) continue;
        for (std::size_t p : group) _mismatch[p] = true;
        _mismatched += long(group.size());
    }
    for (std::size_t p = 0; p < pixels && _first.size() < kListed; ++p)
        if (_mismatch[p])
            _first.push_back({int(p % std::size_t(w)), int(p / std::size_t(w)), rgb(plain, p), rgb(fast, p)});
}

nme::image::Image FlatAreaComparison::difference() const {
    nme::image::Image out{_plain.width, _plain.height, false, std::vector<std::uint8_t>(_plain.rgba.size())};
    for (std::size_t p = 0; p < _mismatch.size(); ++p) {
        std::uint8_t* o = &out.rgba[p * 4];
        if (_mismatch[p]) {
            o[0] = 255, o[1] = 0, o[2] = 0;
        } else {
            // Maps 0..255 to 192..255, pale enough for the red to stand out.
            for (std::size_t c = 0; c < 3; ++c) o[c] = std::uint8_t(192 + _plain.rgba[p * 4 + c] / 4);
        }
        o[3] = 255;
    }
    return out;
}

}  // namespace replaytest
