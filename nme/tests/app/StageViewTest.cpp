// A desktop window cannot turn: the stage keeps the app's orientation inside any window shape.
#include "nme/app/StageView.h"

#include "nme/app/Application.h"
#include "nme/app/StageHost.h"
#include "nme/display/BitmapData.h"
#include "nme/display/Stage.h"
#include "nme/events/Event.h"
#include "qorkit/runtime/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using nme::app::Application;
using nme::app::StageView;

// 4:3 is the narrowest landscape view and 3:4 the widest portrait one. At 600x850 landscape keeps
// the width, takes 600 * 3 / 4 = 450 as height and halves the remaining 400 into y = 200. At
// 1024x768 portrait takes 768 * 3 / 4 = 576 as width, leaving x = 224. A window already within the
// limit is used whole, as it is for OrientationAny and for -1.
TEST(StageView, KeepsTheFixedOrientationInEveryWindowShape) {
    struct Case {
        int windowWidth, windowHeight, orientation;
        StageView expected;
    };
    const Case cases[] = {
        {600, 850, Application::OrientationLandscapeAny, {0, 200, 600, 450}},  // tall: bars above and below
        {1024, 768, Application::OrientationLandscapeAny, {0, 0, 1024, 768}},
        {1920, 800, Application::OrientationLandscapeAny, {0, 0, 1920, 800}},  // wide windows stay whole
        {1000, 1000, Application::OrientationLandscapeAny, {0, 125, 1000, 750}},
        {1024, 768, Application::OrientationPortraitAny, {224, 0, 576, 768}},  // bars at the sides
        {600, 850, Application::OrientationPortraitAny, {0, 0, 600, 850}},
        {600, 850, Application::OrientationAny, {0, 0, 600, 850}},
        {600, 850, -1, {0, 0, 600, 850}},
    };
    for (const Case& c : cases) {
        StageView v = StageView::fit(c.windowWidth, c.windowHeight, c.orientation);
        // The trace names the window and orientation for the four checks below, which would
        // otherwise not tell the cases apart.
        SCOPED_TRACE(std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight) + " orientation " +
                     std::to_string(c.orientation));
        EXPECT_EQ(v.x, c.expected.x);
        EXPECT_EQ(v.y, c.expected.y);
        EXPECT_EQ(v.width, c.expected.width);
        EXPECT_EQ(v.height, c.expected.height);
    }
}

TEST(StageView, AResizedWindowGivesTheStageItsLetterBoxedSize) {
    // The orientation is static state of Application, so it is set before the host is built and
    // undone at the end of the test.
    Application::setFixedOrientation(Application::OrientationLandscapeAny);
    nme::app::LaunchOptions options = nme::app::LaunchOptions::parse({"--headless"}, true);
    nme::app::StageHost::Settings settings;
    {
        // The host lives in a block of its own so that it is destroyed before the two resets below
        // run.
        nme::app::StageHost host(settings, options);
        std::vector<std::pair<int, int>> sizes;
        host.stage().addEventListener("resize", [&](nme::events::Event&) {
            // The size is read inside the listener: the stage must already have its new size when
            // the event goes out.
            sizes.emplace_back(host.stage().get_stageWidth(), host.stage().get_stageHeight());
        });
        nme::app::InputEvent resize{nme::app::InputEvent::Kind::Resize};
        resize.width = 600;
        resize.height = 850;
        host.inject(resize);
        auto picture = host.captureFrame();
        // The window's 600x850 reaches the listener once, as the stage's size. A hard assertion is
        // needed since the next line reads the first element.
        ASSERT_EQ(sizes.size(), 1u);
        EXPECT_EQ(sizes[0], std::make_pair(600, 450));
        // The picture is the stage's, without the bars.
        EXPECT_EQ(picture->get_width(), 600);
        EXPECT_EQ(picture->get_height(), 450);
    }
    Application::resetForTests();
    qorkit::MainThreadQueue::resetForTests();
}
