// A desktop window lies whole on the usable part of its screen, its window manager's frame too.
#include "nme/app/WindowPlacement.h"

#include <gtest/gtest.h>

#include <string>

using nme::app::WindowPlacement;

namespace {

// x and y are the corner of the window's content; the window manager's frame lies outside this
// rectangle.
struct Expected {
    int x, y, width, height;
};

void expectPlaced(const WindowPlacement& p, const Expected& e) {
    EXPECT_EQ(p.x, e.x);
    EXPECT_EQ(p.y, e.y);
    EXPECT_EQ(p.width, e.width);
    EXPECT_EQ(p.height, e.height);
}

}  // namespace

// A side is cut to the usable length less the frame, and the window is then centred together with
// its frame. With openbox on 1920x1080 the outer size is 1026x793, so x = 447 + 1 = 448 and y =
// 143 + 20 = 163, the half pixel being dropped. On the 1x1 screen the sizes would fall below zero
// and are held at 1.
TEST(WindowPlacement, KeepsTheAskedSizeWhereItFitsAndCutsEachSideTooLong) {
    // The frame's widths run left, top, right, bottom: on 800x600 openbox leaves 800 - 1 - 1 = 798
    // by 600 - 20 - 5 = 575.
    const WindowPlacement::Frame none, openbox{1, 20, 1, 5};
    struct Case {
        const char* what;
        int width, height;
        WindowPlacement::Area usable;
        WindowPlacement::Frame frame;
        Expected expected;
    };
    const Case cases[] = {
        {"fits, centred", 1024, 768, {0, 0, 1920, 1080}, none, {448, 156, 1024, 768}},
        {"fits exactly", 800, 600, {0, 0, 800, 600}, none, {0, 0, 800, 600}},
        {"too tall", 1024, 768, {0, 0, 1280, 720}, none, {128, 0, 1024, 720}},
        {"too wide", 1024, 768, {0, 0, 900, 1000}, none, {0, 116, 900, 768}},
        {"both", 1024, 768, {0, 0, 800, 600}, none, {0, 0, 800, 600}},
        {"a screen off 0,0 (a panel, a second monitor)", 1024, 768, {1920, 30, 800, 570}, none,
         {1920, 30, 800, 570}},
        {"a monitor left of the first", 640, 480, {-1280, 0, 1280, 1024}, none, {-960, 272, 640, 480}},
        {"the frame fits beside it", 1024, 768, {0, 0, 1920, 1080}, openbox, {448, 163, 1024, 768}},
        {"the frame takes its share", 1024, 768, {0, 0, 800, 600}, openbox, {1, 20, 798, 575}},
        {"the frame on an offset screen", 1024, 768, {100, 50, 800, 600}, openbox, {101, 70, 798, 575}},
        {"a screen smaller than a frame", 1024, 768, {0, 0, 1, 1}, openbox, {0, 8, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectPlaced(WindowPlacement::fit(c.width, c.height, c.usable, c.frame), c.expected);
    }
}

// The test for "whole" includes the frame, and touching the edge still counts: 1278 + 2 = 1280.
// One side over, as in 480 + 800 + 1 = 1281, gives up the old position altogether: the window is
// not pushed back by a pixel but placed anew as fit would do it, at (240, 67).
TEST(WindowPlacement, AWindowWholeOnTheScreenStaysWhereItIs) {
    const WindowPlacement::Area screen{0, 0, 1280, 720};
    const WindowPlacement::Frame openbox{1, 20, 1, 5};
    struct Case {
        const char* what;
        int x, y, width, height;
        Expected expected;
    };
    const Case cases[] = {
        {"whole, off centre", 10, 30, 800, 600, {10, 30, 800, 600}},
        {"in the corner, frame on the edges", 1, 20, 1278, 695, {1, 20, 1278, 695}},
        {"its title bar above the screen", 100, 10, 800, 600, {240, 67, 800, 600}},
        {"its right border off the screen", 480, 30, 800, 600, {240, 67, 800, 600}},
        {"its frame too tall", 1, 20, 1024, 768, {128, 20, 1024, 695}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectPlaced(WindowPlacement::keep(c.x, c.y, c.width, c.height, screen, openbox), c.expected);
    }
}
