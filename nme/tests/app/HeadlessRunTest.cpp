// A whole headless run as `kq123 --headless` makes it: frame limit, a replay script (with its
// screenshots), screenshots of a frame range (the only frames drawn, with those leading up to them)
// and the clock that follows the frames.
#include "nme/app/StageHost.h"

#include "nme/display/Stage.h"
#include "nme/gl/DisplayRenderer.h"
#include "nme/image/PngCodec.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

TEST(HeadlessRun, ReplaysInputAndWritesTheFramesAsked) {
    const fs::path dir = fs::path(KQ_BUILD_DIR) / "headless-run-test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "input.txt") << "f2 down 10 10\nf3 up 10 10\nf4 shot " << (dir / "asked.png").string()
                                     << "\nf5 quit\n";

    nme::app::LaunchOptions options = nme::app::LaunchOptions::parse(
        {"--headless", "--frames", "8", "--replay", (dir / "input.txt").string(), "--screenshots",
         "3:4:" + (dir / "frame-%02d.png").string()},
        true);
    nme::app::StageHost::Settings settings;
    settings.width = 64;
    settings.height = 48;
    settings.frameRate = 30;
    long downFrame = 0;
    std::vector<double> stamps;
    {
        nme::app::StageHost host(settings, options);
        host.stage().addEventListener("mouseDown", [&](nme::events::Event&) { downFrame = host.frameCount() + 1; });
        host.stage().addEventListener("enterFrame",
                                      [&](nme::events::Event&) { stamps.push_back(qorkit::Clock::current().timerStamp()); });
        EXPECT_EQ(host.run(), 0);
        EXPECT_EQ(host.frameCount(), 5);  // the script's quit ends the run before the frame limit
        // Frames 3 and 4 (the asked shot is frame 4), and those before them, within the lead-in.
        EXPECT_EQ(host.renderer().framesDrawn(), 4);
        EXPECT_THROW(host.saveScreenshot((dir / "missing" / "shot.png").string()), qorkit::Error);
    }
    qorkit::MainThreadQueue::resetForTests();
    EXPECT_EQ(downFrame, 2);
    // The game's clock moves on one frame interval a frame, however long a frame takes to make.
    ASSERT_EQ(stamps.size(), 5u);
    for (std::size_t i = 1; i < stamps.size(); ++i) EXPECT_NEAR(stamps[i] - stamps[i - 1], 1.0 / 30, 1e-9);
    // A replayed run's clock is its own from the host's start, whenever the run begins: a second
    // run reads the same stamps, so what the game draws from them repeats too.
    std::vector<double> again;
    {
        nme::app::StageHost host(settings, options);
        host.stage().addEventListener("enterFrame",
                                      [&](nme::events::Event&) { again.push_back(qorkit::Clock::current().timerStamp()); });
        EXPECT_EQ(host.run(), 0);
    }
    qorkit::MainThreadQueue::resetForTests();
    EXPECT_EQ(again, stamps);
    EXPECT_FALSE(fs::exists(dir / "frame-02.png"));
    EXPECT_FALSE(fs::exists(dir / "frame-05.png"));
    for (const char* name : {"frame-03.png", "frame-04.png", "asked.png"}) {
        std::ifstream in(dir / name, std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        auto image = nme::image::PngCodec::decode(bytes);
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->width, 64);
        EXPECT_EQ(image->height, 48);
        EXPECT_EQ(image->rgba[0], 255);  // the white stage
    }
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 4);
}

// A screenshot late in a run is drawn after the frames leading up to it, as a window draws them, so
// that it shows what the renderer's caches would hold there; the frames before those are not drawn.
TEST(HeadlessRun, DrawsTheFramesLeadingUpToAScreenshot) {
    const fs::path dir = fs::path(KQ_BUILD_DIR) / "headless-lead-in-test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "input.txt") << "f30 shot " << (dir / "asked.png").string() << "\n";
    const struct {
        const char* asked;
        std::vector<std::string> arguments;
    } cases[] = {
        {"by the options", {"--screenshots", "30:30:" + (dir / "frame-%02d.png").string()}},
        {"by a replay script", {"--replay", (dir / "input.txt").string()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        std::vector<std::string> arguments = {"--headless", "--frames", "40"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        nme::app::StageHost::Settings settings;
        settings.width = 32;
        settings.height = 24;
        {
            nme::app::StageHost host(settings, nme::app::LaunchOptions::parse(arguments, true));
            EXPECT_EQ(host.run(), 0);
            EXPECT_EQ(host.renderer().framesDrawn(), nme::app::StageHost::PICTURE_LEAD_IN + 1);
        }
        qorkit::MainThreadQueue::resetForTests();
    }
}
