// The application main: sets the package data, asks the framework for the stage (full screen,
// 30 frames per second, white), and once the stage exists sets its options and makes the App.
#pragma once

#include "qorkit/runtime/Dynamic.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kqapp {

class ApplicationMain {
public:
    static constexpr const char* COMPANY = "Fernhollow Games Ltd";
    static constexpr const char* PACKAGE_FILE = "kqapp";
    static constexpr const char* IDENTIFIER = "app.kq123";
    static constexpr const char* VERSION = "5.3.4";
    static constexpr const char* TITLE = "Wisp Quest";
    static constexpr double FRAME_RATE = 30.0;
    static constexpr uint32_t BACKGROUND = 0xffffff;
    // FULLSCREEN + RESIZABLE + HARDWARE + SINGLE_INSTANCE.
    static constexpr int WINDOW_FLAGS = 2061;

    static void main();
    // The stage exists: stage options, then the App.
    static void onStageReady();

    // Class-level fields of the application main, as the framework's templates keep them.
    static qorkit::Dynamic& engines();
    static std::optional<double>& winWidth();
    static std::optional<double>& winHeight();
    static uint32_t& winBackground();
    static std::function<void()>& onLoaded();
};

}  // namespace kqapp
