// Loading image bytes: the result arrives through the main-thread queue as "complete" with a
// Bitmap child, or as "ioError" for bytes that are not an image.
#include "nme/display/Bitmap.h"
#include "nme/display/Loader.h"
#include "nme/events/IOErrorEvent.h"
#include "nme/image/PngCodec.h"
#include "qorkit/runtime/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace nme::display;
using nme::events::Event;
using nme::events::IOErrorEvent;
using qorkit::MainThreadQueue;
using qorkit::Ref;

namespace {

// Counters rather than flags, so an event delivered twice is noticed.
struct Outcome {
    int complete = 0;
    int errors = 0;
    std::string text;
};

// Use it once per loader: the listeners stay registered and refer to this call's local `out`.
Outcome load(Loader& loader, std::span<const uint8_t> bytes) {
    Outcome out;
    loader.get_contentLoaderInfo().addEventListener(Event::COMPLETE, [&](Event&) { ++out.complete; });
    loader.get_contentLoaderInfo().addEventListener(IOErrorEvent::IO_ERROR, [&](Event& e) {
        ++out.errors;
        out.text = static_cast<IOErrorEvent&>(e).text;
    });
    loader.loadBytes(bytes);
    EXPECT_EQ(out.complete + out.errors, 0);  // never synchronous
    // Polls for at most 500 * 10 ms = 5 s. If nothing is queued by then the loop still ends, both
    // counters stay 0 and the caller's expectations fail instead of the test hanging.
    for (int i = 0; i < 500 && MainThreadQueue::instance().pending() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The queue runs on this thread, so the listeners change `out` here and the counters need no
    // lock.
    MainThreadQueue::instance().runFrame();
    return out;
}

}  // namespace

TEST(Loader, ImageBytesBecomeABitmapChild) {
    BitmapData source(6, 4, true, 0xFF00AA00);
    std::vector<uint8_t> png = nme::image::PngCodec::encode(source.toImage());
    Ref<Loader> loader(new Loader());
    Outcome out = load(*loader, png);
    EXPECT_EQ(out.complete, 1);
    EXPECT_EQ(out.errors, 0);
    auto* bitmap = dynamic_cast<Bitmap*>(loader->get_content());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->get_parent(), loader.get());
    // The last pixel of the 6 x 4 picture, so a result cut short would show.
    EXPECT_EQ(bitmap->get_bitmapData()->getPixel32(5, 3), 0xFF00AA00u);
    EXPECT_EQ(loader->get_contentLoaderInfo().get_content(), bitmap);
    EXPECT_EQ(loader->get_contentLoaderInfo().get_width(), 6);
    EXPECT_EQ(loader->get_contentLoaderInfo().get_height(), 4);
}

TEST(Loader, CorruptBytesGiveOneErrorEvent) {
    // The first four bytes match the PNG signature and the rest do not, so a check of just the
    // opening letters would be fooled.
    const std::vector<uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5};
    Ref<Loader> loader(new Loader());
    Outcome out = load(*loader, junk);
    EXPECT_EQ(out.complete, 0);
    EXPECT_EQ(out.errors, 1);
    EXPECT_EQ(out.text, "Error #2124: Loaded file is an unknown type.");
    EXPECT_EQ(loader->get_content(), nullptr);
}

TEST(Loader, KeepsItselfAliveUntilTheResultArrives) {
    BitmapData source(2, 2);
    std::vector<uint8_t> png = nme::image::PngCodec::encode(source.toImage());
    // Declared outside the block because the listener still writes to it after the block has
    // ended.
    int complete = 0;
    {
        // This Ref goes at the closing brace, normally before the result is delivered, so the
        // pending load itself has to keep the loader alive.
        Ref<Loader> loader(new Loader());
        loader->get_contentLoaderInfo().addEventListener(Event::COMPLETE, [&](Event&) { ++complete; });
        loader->loadBytes(png);
    }
    for (int i = 0; i < 500 && MainThreadQueue::instance().pending() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    MainThreadQueue::instance().runFrame();  // delivers to the orphaned loader and frees it
    EXPECT_EQ(complete, 1);
}
