// Every end of a run passes through one last deactivation, in which the game saves: a quit, an
// ending signal, the frame limit and an error leaving the run alike. A quit the game holds (its
// last save failed, and it says so) keeps the run going; a signal is never held.
#include "nme/app/StageHost.h"

#include "nme/app/InputEvent.h"
#include "nme/display/Stage.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using Kind = nme::app::InputEvent::Kind;

namespace {

struct HostRun {
    explicit HostRun(std::optional<long> frames = std::nullopt) {
        nme::app::LaunchOptions options;
        options.headless = true;
        options.frames = frames;
        nme::app::StageHost::Settings settings;
        settings.width = 32;
        settings.height = 24;
        host.emplace(settings, options);
        for (const char* type : {"deactivate", "activate"})
            host->stage().addEventListener(type, [this, type](nme::events::Event&) { heard.push_back(type); });
        // The window's own start-up events (shown, focus) arrive with its first frame.
        host->frame();
        heard.clear();
    }
    ~HostRun() {
        host.reset();
        qorkit::MainThreadQueue::resetForTests();
    }
    std::optional<nme::app::StageHost> host;
    std::vector<std::string> heard;
};

TEST(LastSave, EveryWayOfEndingDeactivatesOnce) {
    struct Way {
        const char* what;
        std::optional<long> frames;
        std::function<void(HostRun&)> end;  // done before the run
        bool throws;
    };
    const Way ways[] = {
        {"the frame limit", 3, [](HostRun&) {}, false},
        {"a quit", std::nullopt, [](HostRun& r) { r.host->inject(nme::app::InputEvent{Kind::Quit}); }, false},
        {"a signal", std::nullopt, [](HostRun&) { std::raise(SIGTERM); }, false},
        {"an error leaving the run", 50,
         [](HostRun& r) {
             r.host->stage().addEventListener("enterFrame", [](nme::events::Event&) { throw qorkit::Error("broken"); });
         },
         true},
    };
    for (const Way& way : ways) {
        HostRun run(way.frames);
        way.end(run);
        if (way.throws)
            EXPECT_THROW(run.host->run(), qorkit::Error) << way.what;
        else
            EXPECT_EQ(run.host->run(), 0) << way.what;
        EXPECT_EQ(run.heard, std::vector<std::string>{"deactivate"}) << way.what;
    }
}

TEST(LastSave, AHeldQuitKeepsTheRunGoingAndTheNextEndsIt) {
    HostRun run;
    int asked = 0;
    run.host->setQuitHold([&] { return ++asked == 1; });
    run.host->inject(nme::app::InputEvent{Kind::Quit});
    EXPECT_TRUE(run.host->frame());
    EXPECT_EQ(run.heard, (std::vector<std::string>{"deactivate", "activate"}));
    EXPECT_TRUE(run.host->frame());
    run.host->inject(nme::app::InputEvent{Kind::Quit});
    EXPECT_FALSE(run.host->frame());
    EXPECT_EQ(run.host->run(), 0);  // ended: no further deactivation
    EXPECT_EQ(run.heard, (std::vector<std::string>{"deactivate", "activate", "deactivate"}));
    EXPECT_EQ(asked, 2);

    // An ending signal is not the window's: nobody is there to answer.
    HostRun signalled;
    signalled.host->setQuitHold([] { return true; });
    std::raise(SIGTERM);
    EXPECT_FALSE(signalled.host->frame());
    EXPECT_EQ(signalled.heard, std::vector<std::string>{"deactivate"});
}

}  // namespace
