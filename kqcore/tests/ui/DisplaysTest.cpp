/*
 * Checks the small display widgets one by one: progress bar, preloader, timer, star counter and
 * rainbow. Most checks set a value and read back the scale, text or position it leads to. The
 * timer is the exception: it sits in the running world and counts the frames stepped, 60 to a
 * second.
 */
#include "kqcore/ui/Preloader.h"
#include "kqcore/ui/ProgressBar.h"
#include "kqcore/ui/Rainbow.h"
#include "kqcore/ui/StarCounter.h"
#include "kqcore/ui/Timer.h"
#include "kqtest/RunningWorld.h"
#include "qorkit/QORCamera.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORText.h"

#include <gtest/gtest.h>

using namespace kqcore::ui;
using qorkit::make;
using qorkit::Ref;

namespace {

class Displays : public kqtest::RunningWorld {};

TEST_F(Displays, ProgressBarMapsAndClamps) {
    struct Case {
        bool icon;
        double in, out;
    };
    // Without an icon, progress is clamped to 0..1. With one, 0.5 becomes 0.6, which fits a bar
    // starting at 0.2: 0.2 + 0.5 x 0.8. Zero is not lifted to that minimum and stays 0.
    const Case cases[] = {{false, 0.5, 0.5}, {false, -1, 0}, {false, 2, 1},
                          {true, 0, 0},      {true, 0.5, 0.6}, {true, 1, 1}};
    for (const Case& c : cases) {
        Ref<ProgressBar> bar = make<ProgressBar>(300, 50);
        if (c.icon) bar->set_icon(make<qorkit::sys::flash::Draw>());
        EXPECT_NEAR(bar->set_progress(c.in), c.out, 1e-12);
        EXPECT_NEAR(bar->progress, c.out, 1e-12);
        EXPECT_NEAR(bar->_bar->get_currentTransform().get_scale().x, c.out, 1e-12);
    }
    Ref<ProgressBar> bar = make<ProgressBar>(300, 50);
    bar->set_icon(nullptr);  // never had one
    EXPECT_EQ(bar->_barMinimumProgress, 0);
    bar->set_icon(make<qorkit::sys::flash::Draw>());
    bar->set_icon(nullptr);
    EXPECT_EQ(bar->_iconVis, nullptr);
    // Taking the icon away also removes the minimum, so 0.5 maps to 0.5 again.
    EXPECT_NEAR(bar->set_progress(0.5), 0.5, 1e-12);
}

TEST_F(Displays, PreloaderCentresItsBar) {
    Ref<Preloader> p = make<Preloader>();
    EXPECT_DOUBLE_EQ(p->_bar->get_position().x, (p->camera->viewportWidth - 200) * 0.5);
    // The setter returns the value as given, while the bar inside clamps it to 1.
    EXPECT_DOUBLE_EQ(p->set_progress(2), 2);
    EXPECT_DOUBLE_EQ(p->_bar->progress, 1);
    p->dispose();
}

TEST_F(Displays, TimerRunsFillsAndFlashes) {
    Ref<Timer> t = make<Timer>();
    world->add(t.get());
    EXPECT_TRUE(t->get_complete());  // duration 0
    t->flashAfter = 3;
    t->start(5);
    stepper->frames(120);
    EXPECT_NEAR(t->elapsed, 2, 1e-9);
    EXPECT_DOUBLE_EQ(t->_innerVis->get_alpha(), 1);
    // 120 + 61 frames are just over 3 s, so the flash has barely begun and the tolerance of 0.03
    // covers the first step.
    stepper->frames(61);
    EXPECT_NEAR(t->_innerVis->get_alpha(), 0.75, 0.03);  // flashing starts at 0.75
    stepper->frames(179);
    EXPECT_TRUE(t->get_complete());
    // Reaching the duration does not stop the clock: after 360 frames elapsed is 6 although the
    // duration is 5.
    EXPECT_TRUE(t->running);
    t->start();  // keeps elapsed
    EXPECT_NEAR(t->elapsed, 6, 1e-9);
    t->start(10);
    EXPECT_EQ(t->elapsed, 0);
    t->stop();
    t->duration = 20;
    // Filling works backwards from the duration: half of 20 sets elapsed to 10.
    EXPECT_DOUBLE_EQ(t->set_filled(0.5), 0.5);
    EXPECT_DOUBLE_EQ(t->elapsed, 10);
    EXPECT_DOUBLE_EQ(t->get_filled(), 0.5);
}

TEST_F(Displays, StarCounterKeepsItsRightEdge) {
    Ref<StarCounter> c = make<StarCounter>();
    c->set_stars(123);
    EXPECT_EQ(c->_counterText->get_text(), "123");
    EXPECT_EQ(c->_counterText->textVisual->anchor, 8);
    EXPECT_EQ(c->set_stars(123), 123);
}

TEST_F(Displays, RainbowStretchesToAWidth) {
    Ref<Rainbow> r = make<Rainbow>();
    EXPECT_DOUBLE_EQ(r->visual->assetBounds.width, 10);
    EXPECT_DOUBLE_EQ(r->visual->assetBounds.height, 182);
    r->setWidth(800);
    EXPECT_DOUBLE_EQ(r->visual->get_currentTransform().get_scale().x, 80);
    EXPECT_DOUBLE_EQ(r->visual->get_currentTransform().get_scale().y, 1);
}

}  // namespace
