// A test fixture with a real stage drawn headless (SDL's offscreen driver, same GL as a window):
// step frames, read the last frame back. The stage size is chosen before SetUp by the subclass.
#pragma once

#include "nme/app/Application.h"
#include "nme/app/Lib.h"
#include "nme/app/StageHost.h"
#include "nme/display/BitmapData.h"
#include "nme/display/Sprite.h"
#include "nme/display/Stage.h"
#include "qorkit/runtime/MainThreadQueue.h"

#include <gtest/gtest.h>

namespace kqtest {

class HeadlessStage : public ::testing::Test {
protected:
    void SetUp() override {
        nme::app::LaunchOptions options;
        options.headless = true;
        nme::app::Application::setOptions(options);
        nme::Lib::create(nullptr, stageWidth, stageHeight, 60, stageColor, 0, "test");
    }

    void TearDown() override {
        nme::Lib::close();
        nme::app::Application::resetForTests();
        qorkit::MainThreadQueue::resetForTests();
    }

    nme::app::StageHost& host() { return *nme::app::Application::host(); }
    nme::display::Stage& stage() { return *nme::Lib::stage(); }
    nme::display::Sprite& root() { return *nme::Lib::current(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) host().frame();
    }
    // Draws one frame and returns it.
    qorkit::Ref<nme::display::BitmapData> frame() {
        return host().captureFrame();
    }

    int stageWidth = 160;
    int stageHeight = 120;
    std::uint32_t stageColor = 0xFFFFFF;
};

}  // namespace kqtest
