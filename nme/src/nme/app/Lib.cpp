// The one stage host of the process, made by create and dropped by close.
#include "nme/app/Lib.h"

#include "nme/app/Application.h"
#include "nme/app/StageHost.h"
#include "nme/display/Sprite.h"
#include "nme/display/Stage.h"
#include "qorkit/runtime/Error.h"

#include <cmath>
#include <memory>

namespace nme {

namespace {

std::unique_ptr<app::StageHost>& hostSlot() {
    static std::unique_ptr<app::StageHost> host;
    return host;
}

}  // namespace

void Lib::create(const std::function<void()>& onLoaded, int width, int height, double frameRate,
                 std::uint32_t color, int flags, const std::string& title, const void*) {
    if (hostSlot()) throw qorkit::Error("the stage already exists");
    app::StageHost::Settings s;
    if (width > 0 && height > 0) {
        s.width = width;
        s.height = height;
    }
    s.frameRate = frameRate;
    s.color = color;
    s.fullScreen = (flags & FULLSCREEN) != 0;
    s.resizable = (flags & RESIZABLE) != 0;
    s.title = title;
    hostSlot() = std::make_unique<app::StageHost>(s, app::Application::options());
    app::Application::_setHost(hostSlot().get());
    if (onLoaded) onLoaded();
}

display::Stage* Lib::stage() { return hostSlot() ? &hostSlot()->stage() : nullptr; }

display::Sprite* Lib::current() { return hostSlot() ? &hostSlot()->root() : nullptr; }

// The small epsilon keeps sums of frame intervals such as 6 x 1/60 s from reading 99 ms.
int Lib::getTimer() { return hostSlot() ? int(std::floor(hostSlot()->clock().time() * 1000.0 + 1e-6)) : 0; }

void Lib::exit() { app::Application::exit(); }

void Lib::close() {
    app::Application::_setHost(nullptr);
    hostSlot().reset();
}

}  // namespace nme
