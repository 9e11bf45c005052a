// What a desktop user expects of the running stage: quitting (window close, Ctrl+Q, a signal) is a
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
    // Starts the stage again with SIGHUP handled as `disposition` before it starts; answers the
    // disposition it replaced.
    using Handler = void (*)(int);
    Handler restartWithHangUp(Handler disposition) {
        TearDown();
        Handler before = std::signal(SIGHUP, disposition);
        SetUp();
        return before;
    }
    std::vector<std::string> seen;
};

TEST_F(DesktopHabits, EveryWayOfQuittingDeactivatesOnceAndEndsTheLoop) {
    // As from a terminal, even where the tests themselves run under nohup.
    const Handler hangUp = restartWithHangUp(SIG_DFL);
    const std::vector<std::function<void(kqtest::InputInjector&)>> ways = {
        [](kqtest::InputInjector& in) { in.send(app::InputEvent{Kind::Quit}); },
        [](kqtest::InputInjector& in) { in.keyDown(ui::Keyboard::Q, 0, false, true); },
        [](kqtest::InputInjector&) { std::raise(SIGTERM); },
        [](kqtest::InputInjector&) { std::raise(SIGINT); },
        [](kqtest::InputInjector&) { std::raise(SIGHUP); },
        // What a desktop session, a batch system's limits or a power daemon sends to end a program.
        [](kqtest::InputInjector&) { std::raise(SIGUSR2); },
        [](kqtest::InputInjector&) { std::raise(SIGALRM); },
        [](kqtest::InputInjector&) { std::raise(SIGVTALRM); },
        [](kqtest::InputInjector&) { std::raise(SIGXCPU); },
        [](kqtest::InputInjector&) { std::raise(SIGPWR); },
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
    restartWithHangUp(hangUp);
}

TEST_F(DesktopHabits, UnderNohupAHangUpIsLeftIgnored) {
    const Handler hangUp = restartWithHangUp(SIG_IGN);
    std::raise(SIGHUP);
    EXPECT_TRUE(host().frame());
    EXPECT_TRUE(seen.empty());
    restartWithHangUp(hangUp);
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

TEST_F(DesktopHabits, AStageMadeFullScreenLeavesItAtTheFirstKey) {
    TearDown();
    for (bool windowed : {false, true}) {
        SCOPED_TRACE(windowed ? "--windowed" : "full screen");
        app::LaunchOptions options;
        options.headless = true;
        options.windowed = windowed;
        app::Application::setOptions(options);
        Lib::create(nullptr, stageWidth, stageHeight, 60, stageColor, Lib::FULLSCREEN, "test");
        const auto full = display::StageDisplayState::FULL_SCREEN, normal = display::StageDisplayState::NORMAL;
        EXPECT_EQ(stage().get_displayState(), windowed ? normal : full);
        kqtest::InputInjector in(stage(), &host());
        in.queued();
        in.keyDown(ui::Keyboard::F11);
        step();
        EXPECT_EQ(stage().get_displayState(), windowed ? full : normal);
        TearDown();
    }
    SetUp();
}

}  // namespace
