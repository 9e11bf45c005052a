// Golden-image comparison for tests. A picture matches when no more than a small share of its
// pixels differ by more than a per-channel tolerance. On a mismatch the actual picture and a diff
// (differing pixels red over a faded copy) are written under <build>/golden-out/ for inspection.
// KQ_UPDATE_GOLDEN=1 in the environment rewrites the golden from the actual picture instead.
#pragma once

#include "nme/display/BitmapData.h"
#include "nme/image/Image.h"
#include "nme/image/PngCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kqtest {

// An error creating the folders is not reported by itself: the file then fails to open and the
// stream's state makes the result false.
inline bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

// A file that cannot be opened reads as an empty vector, not as an error.
inline std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::filesystem::path goldenOutDir() {
#ifdef KQ_BUILD_DIR
    return std::filesystem::path(KQ_BUILD_DIR) / "golden-out";
#else
    return std::filesystem::temp_directory_path() / "golden-out";
#endif
}

// Either rewrites the golden and succeeds, or compares in stages: decode the golden, match sizes,
// then count differing pixels. Failures after the update branch go through the fail lambda, which
// leaves the actual picture on disk.
inline ::testing::AssertionResult matchesGolden(const nme::display::BitmapData& actualBitmap,
                                                const std::filesystem::path& goldenPath, int tolerance = 8,
                                                double maxBadFraction = 0.002) {
    nme::image::Image actual = actualBitmap.toImage();
    const char* update = std::getenv("KQ_UPDATE_GOLDEN");
    // Only the exact value "1" counts. This returns before any comparison, so an update run passes
    // whatever the picture looks like.
    if (update && std::string(update) == "1") {
        if (!writeFile(goldenPath, nme::image::PngCodec::encode(actual))) {
            return ::testing::AssertionFailure() << "cannot write golden " << goldenPath;
        }
        return ::testing::AssertionSuccess();
    }
    const std::string name = goldenPath.stem().string();
    const auto outDir = goldenOutDir();
    // diff is null when the pictures could not be compared pixel by pixel; then only the actual
    // picture is written. A golden menu.png gives menu.actual.png and menu.diff.png.
    auto fail = [&](const std::string& why, const nme::image::Image* diff) {
        writeFile(outDir / (name + ".actual.png"), nme::image::PngCodec::encode(actual));
        if (diff) writeFile(outDir / (name + ".diff.png"), nme::image::PngCodec::encode(*diff));
        return ::testing::AssertionFailure() << why << " (actual written to " << (outDir / (name + ".actual.png"))
                                             << "; KQ_UPDATE_GOLDEN=1 rewrites the golden)";
    };
    auto bytes = readFile(goldenPath);
    auto golden = nme::image::PngCodec::decode(bytes);
    if (!golden) return fail("no readable golden at " + goldenPath.string(), nullptr);
    // The loop below uses one offset for both pixel buffers, so the sizes must agree first.
    if (golden->width != actual.width || golden->height != actual.height) {
        return fail("size " + std::to_string(actual.width) + "x" + std::to_string(actual.height) + " differs from golden " +
                        std::to_string(golden->width) + "x" + std::to_string(golden->height),
                    nullptr);
    }
    nme::image::Image diff{actual.width, actual.height, true, std::vector<std::uint8_t>(actual.rgba.size())};
    long bad = 0;
    int worst = 0;
    // Every fourth byte is alpha. An image without alpha reads as 255 there, so it can match an
    // opaque image that has the channel.
    auto channel = [](const nme::image::Image& img, std::size_t i) -> int {
        return img.hasAlpha || i % 4 != 3 ? img.rgba[i] : 255;
    };
    for (std::size_t p = 0; p < actual.rgba.size(); p += 4) {
        int d = 0;
        // A pixel is judged by its worst channel: with tolerance 8, a gap of 9 in one channel
        // counts as bad, while gaps of 8 in all four do not.
        for (std::size_t c = 0; c < 4; ++c) d = std::max(d, std::abs(channel(actual, p + c) - channel(*golden, p + c)));
        worst = std::max(worst, d);
        const bool differs = d > tolerance;
        bad += differs;
        // The faded copy maps 0..255 to 128..255, so the red pixels stand out.
        for (std::size_t c = 0; c < 3; ++c) diff.rgba[p + c] = std::uint8_t(differs ? (c == 0 ? 255 : 0) : 128 + channel(actual, p + c) / 2);
        diff.rgba[p + 3] = 255;
    }
    // Rounded down: 160x120 at 0.002 gives 38.4, so 38 bad pixels pass and 39 fail. Below 500
    // pixels the default allows none.
    const long allowed = long(maxBadFraction * double(actual.width) * actual.height);
    if (bad > allowed) {
        return fail(std::to_string(bad) + " pixels differ by more than " + std::to_string(tolerance) + " (worst " +
                        std::to_string(worst) + ", allowed " + std::to_string(allowed) + ") from " + goldenPath.string(),
                    &diff);
    }
    return ::testing::AssertionSuccess();
}

}  // namespace kqtest
