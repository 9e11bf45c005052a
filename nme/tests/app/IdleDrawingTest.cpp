// How often a window draws: every frame, until the stage has been quiet for the idle period while
// its owner allows the idle rate; then a third of them, until anything happens again.
#include "kqtest/HeadlessStage.h"

#include "nme/app/InputEvent.h"
#include "nme/gl/DisplayRenderer.h"
#include "nme/ui/Keyboard.h"

#include <functional>
#include <string>
#include <vector>

using namespace nme;
using Drawing = app::StageHost::Drawing;
using Kind = app::InputEvent::Kind;

namespace {

// The idle period in frames at the fixture's 60 frames a second, on the headless frame clock.
constexpr int kQuietFrames = int(app::StageHost::IDLE_AFTER * 60);

class IdleDrawing : public kqtest::HeadlessStage {
protected:
    void SetUp() override {
        HeadlessStage::SetUp();
        host().setDrawing(Drawing::FewerWhenIdle);
        host().setIdleDrawingAllowed(true);
    }

    long drawn() { return host().renderer().framesDrawn(); }
    // Frames drawn among the next n.
    long drawnOver(int n) {
        const long before = drawn();
        step(n);
        return drawn() - before;
    }
    // Quiet past the idle period, just after a drawn frame: the next one would not be drawn.
    void becomeIdle() {
        step(kQuietFrames + 10);
        while (drawnOver(1) == 0) {
        }
    }
};

TEST_F(IdleDrawing, EngagesOnlyAfterTheQuietPeriodInAWindowWhoseOwnerAllowsIt) {
    struct Case {
        Drawing drawing;
        bool allowed;
        long quietPeriod;  // frames drawn among the period's first kQuietFrames - 5
        long idle;         // frames drawn among 60 after it
    };
    const std::vector<Case> cases = {
        {Drawing::FewerWhenIdle, true, kQuietFrames - 5, 20},
        {Drawing::FewerWhenIdle, false, kQuietFrames - 5, 60},
        {Drawing::EveryFrame, true, kQuietFrames - 5, 60},
        {Drawing::PicturesOnly, true, 0, 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TearDown();
        SetUp();
        host().setDrawing(cases[i].drawing);
        host().setIdleDrawingAllowed(cases[i].allowed);
        EXPECT_EQ(drawnOver(kQuietFrames - 5), cases[i].quietPeriod) << "case " << i;
        step(15);
        EXPECT_EQ(drawnOver(60), cases[i].idle) << "case " << i;
    }
}

TEST_F(IdleDrawing, InputAPictureOrTheOwnerDrawsTheNextFrameAndRestoresTheFullRate) {
    struct Case {
        std::string what;
        std::function<void()> act;  // runs exactly one frame
        bool idleAgain;             // once quiet for the idle period after it
    };
    const auto delivered = [this](app::InputEvent e) {
        host().inject(e);
        step();
    };
    app::InputEvent resize{Kind::Resize};
    resize.width = 200;
    resize.height = 150;
    app::InputEvent key{Kind::KeyDown};
    key.id = ui::Keyboard::ENTER;
    const std::vector<Case> cases = {
        {"pointer move", [&] { delivered(app::InputEvent{Kind::MouseMove, 5, 5}); }, true},
        {"key", [&] { delivered(key); }, true},
        {"resize", [&] { delivered(resize); }, true},
        {"window uncovered", [&] { delivered(app::InputEvent{Kind::Expose}); }, true},
        {"full-screen switch",
         [&] {
             stage().set_displayState(display::StageDisplayState::FULL_SCREEN);
             step();
         },
         true},
        {"captured frame", [&] { EXPECT_TRUE(frame()); }, true},
        {"owner allows no more",
         [&] {
             host().setIdleDrawingAllowed(false);
             step();
         },
         false},
        {"owner allows anew",
         [&] {
             host().setIdleDrawingAllowed(false);
             host().setIdleDrawingAllowed(true);
             step();
         },
         true},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        becomeIdle();
        const long before = drawn();
        c.act();
        EXPECT_EQ(drawn() - before, 1) << c.what;
        EXPECT_EQ(drawnOver(kQuietFrames - 5), kQuietFrames - 5) << c.what;
        step(15);
        EXPECT_EQ(drawnOver(60), c.idleAgain ? 20 : 60) << c.what;
    }
}

}  // namespace
