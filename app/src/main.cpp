// Process entry of kq123: reads the launch options (headless, frame count, screenshots, input
// replay, bundle and documents directories, a URL to open), makes the 1024 x 768 stage at 60 fps
// on white and runs it. Until the game exists the stage shows a small moving demo scene.
#include "nme/app/Application.h"
#include "nme/app/Lib.h"
#include "nme/app/Window.h"
#include "nme/assets/Assets.h"
#include "nme/display/Shape.h"
#include "nme/display/Sprite.h"
#include "nme/display/Stage.h"
#include "nme/events/AppLinkEvent.h"
#include "nme/events/Event.h"
#include "nme/filesystem/SystemPath.h"
#include "platform/AppLinkSocket.h"
#include "platform/BrowserWebAuthSession.h"
#include "qorkit/runtime/Ref.h"

#include <cmath>
#include <cstdio>
#include <exception>

namespace {

void buildDemoScene() {
    nme::display::Sprite& root = *nme::Lib::current();
    auto panel = qorkit::make<nme::display::Shape>();
    auto& g = panel->get_graphics();
    g.beginFill(0x3366CC);
    g.drawRoundRect(112, 84, 800, 600, 60);
    g.endFill();
    g.lineStyle(8, 0xFFCC00);
    g.moveTo(212, 584);
    g.curveTo(512, 184, 812, 584);
    root.addChild(panel);

    auto spinner = qorkit::make<nme::display::Sprite>();
    auto& s = spinner->get_graphics();
    s.beginFill(0xFF6633);
    s.drawRect(-60, -60, 120, 120);
    s.endFill();
    s.beginFill(0xFFFFFF, 0.8);
    s.drawCircle(0, 0, 30);
    s.endFill();
    spinner->set_x(512);
    spinner->set_y(384);
    root.addChild(spinner);

    nme::display::Sprite* target = spinner.get();
    int frame = 0;
    nme::Lib::stage()->addEventListener(nme::events::Event::ENTER_FRAME, [target, frame](nme::events::Event&) mutable {
        ++frame;
        target->set_rotation(frame * 2.0);
        target->set_alpha(0.6 + 0.4 * std::cos(frame * 0.05));
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::puts("Launching kq123");
    try {
        auto options = nme::app::LaunchOptions::parse(argc, argv, !nme::app::Window::noDisplay());
        if (auto code = options.answerUsage("kq123")) return *code;
        // A second start with a link hands it to the game already running, and ends.
        if (!options.openUrl.empty() && platform::AppLinkSocket::forwardToRunningInstance(options.openUrl)) return 0;
        if (!options.bundle.empty()) nme::assets::Assets::setRoot(options.bundle);
        if (!options.docs.empty()) nme::filesystem::SystemPath::setDocumentsDirectory(options.docs);
        options.checkPaths(nme::assets::Assets::root());
        nme::app::Application::setOptions(options);
        platform::AppLinkSocket links;
        links.listen([](const std::string& url) {
            if (platform::BrowserWebAuthSession::offerUrl(url)) return;  // a web login's callback
            nme::events::AppLinkEvent e(nme::events::AppLinkEvent::APP_LINK, url);
            if (nme::Lib::stage()) nme::Lib::stage()->dispatchEvent(e);
        });
        nme::Lib::create(buildDemoScene, 1024, 768, 60, 0xFFFFFF, nme::Lib::RESIZABLE | nme::Lib::HARDWARE, "kq123");
        int code = nme::app::Application::run();
        nme::Lib::close();
        return code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, " Error %s\n", e.what());
        return -1;
    }
}
