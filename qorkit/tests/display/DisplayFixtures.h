// Fixtures made in code for the display tests: PNG bytes of chosen pixels, and a helper that runs
// the main-thread queue until a decode has reported.
#pragma once

#include "nme/image/Image.h"
#include "nme/image/PngCodec.h"
#include "qorkit/runtime/MainThreadQueue.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace fixtures {

// A w × h PNG whose pixel (x, y) is pixel(x, y) as 0xAARRGGBB.
inline std::vector<uint8_t> png(int w, int h, const std::function<uint32_t(int, int)>& pixel) {
    nme::image::Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t c = pixel(x, y);
            uint8_t* p = &img.rgba[(std::size_t(y) * w + x) * 4];
            p[0] = uint8_t(c >> 16), p[1] = uint8_t(c >> 8), p[2] = uint8_t(c), p[3] = uint8_t(c >> 24);
        }
    return nme::image::PngCodec::encode(img);
}

// Pumps the main-thread queue until done() holds; gives up after a few seconds so a lost
// completion fails the test instead of hanging it.
inline bool pumpUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i) {
        qorkit::MainThreadQueue::instance().runFrame();
        if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

}  // namespace fixtures
