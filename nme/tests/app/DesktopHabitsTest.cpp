// What a desktop user expects of the running stage: quitting (window close, Ctrl+Q, SIGTERM) is a
// deactivation and then the end of the loop; F11 and Alt+Enter toggle full screen and stay out of
// the game's key events.
#include "kqtest/HeadlessStage.h"
#include "kqtest/InputInjector.h"

#include "nme/ui/Keyboard.h"

#include <csignal>
#include <string>
#include <vector>

using namespace nme;
using Kind = app::InputEvent::Kind;

namespace {

class DesktopHabits : public kqtest::HeadlessStage {
protected:
    void SetUp() override {
        HeadlessStage::SetUp();
        step();
        seen.clear();
        for (const char* type : {"deactivate", "keyDown"})
            stage().addEventListener(type, [this, type](events::Event&) { seen.push_back(type); });
    }
    std::vector<std::string> seen;
};

TEST_F(DesktopHabits, EveryWayOfQuittingDeactivatesOnceAndEndsTheLoop) {
    const std::vector<std::function<void(kqtest::InputInjector&)>> ways = {
        [](kqtest::InputInjector& in) { in.send(app::InputEvent{Kind::Quit}); },
        [](kqtest::InputInjector& in) { in.keyDown(ui::Keyboard::Q, 0, false, true); },
        [](kqtest::InputInjector&) { std::raise(SIGTERM); },
        [](kqtest::InputInjector&) { std::raise(SIGINT); },
    };
    for (std::size_t i = 0; i < ways.size(); ++i) {
        TearDown();
        SetUp();
        kqtest::InputInjector in(stage(), &host());
        in.queued();
        ways[i](in);
        EXPECT_FALSE(host().frame()) << "way " << i;
        EXPECT_EQ(seen, std::vector<std::string>{"deactivate"}) << "way " << i;
    }
}

TEST_F(DesktopHabits, FullScreenKeysToggleTheDisplayStateOnly) {
    kqtest::InputInjector in(stage(), &host());
    in.queued();
    const auto state = [&] { return stage().get_displayState(); };
    in.keyDown(ui::Keyboard::F11);
    step();
    EXPECT_EQ(state(), display::StageDisplayState::FULL_SCREEN);
    in.keyDown(ui::Keyboard::ENTER, 13, false, false, true);
    step();
    EXPECT_EQ(state(), display::StageDisplayState::NORMAL);
    in.keyDown(ui::Keyboard::ENTER, 13);  // a plain Enter is the game's
    EXPECT_TRUE(host().frame());
    EXPECT_EQ(state(), display::StageDisplayState::NORMAL);
    EXPECT_EQ(seen, std::vector<std::string>{"keyDown"});
}

}  // namespace
