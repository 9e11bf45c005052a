/*
 * Brings the program up through a callback: main only registers the package data and requests the
 * stage, and the rest waits for onStageReady. There the front-end factory is installed before the
 * App starts, and the quit hold is attached after it. The class-level values live in function
 * statics, made on first use and shared by all callers through references.
 */
#include "kqapp/ApplicationMain.h"

#include "kqapp/App.h"
#include "kqapp/FrontEndBackground.h"
#include "kqcore/BuildInfo.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/monster/MonsterData.h"
#include "nme/app/Application.h"
#include "nme/app/Lib.h"
#include "nme/app/StageHost.h"
#include "nme/display/Stage.h"
#include "vuz/KQ123VuzWorld.h"

namespace kqapp {

qorkit::Dynamic& ApplicationMain::engines() {
    static qorkit::Dynamic list = qorkit::Dynamic::array();
    return list;
}
std::optional<double>& ApplicationMain::winWidth() {
    static std::optional<double> value;
    return value;
}
std::optional<double>& ApplicationMain::winHeight() {
    static std::optional<double> value;
    return value;
}
uint32_t& ApplicationMain::winBackground() {
    static uint32_t value = BACKGROUND;
    return value;
}
std::function<void()>& ApplicationMain::onLoaded() {
    static std::function<void()> value;
    return value;
}

void ApplicationMain::main() {
    nme::app::Application::setPackage(COMPANY, PACKAGE_FILE, IDENTIFIER, VERSION);
    kqcore::BuildInfo::setPackage(VERSION, IDENTIFIER);
    nme::app::Application::setFixedOrientation(nme::app::Application::OrientationLandscapeAny);
    nme::Lib::create(&ApplicationMain::onStageReady, 0, 0, FRAME_RATE, BACKGROUND, WINDOW_FLAGS, TITLE);
}

void ApplicationMain::onStageReady() {
    nme::display::Stage* stage = nme::Lib::stage();
    stage->set_align(nme::display::StageAlign::TOP_LEFT);
    stage->set_scaleMode(nme::display::StageScaleMode::NO_SCALE);
    // The App knows the front end only as a QORWorld, and this factory is where the concrete world
    // is chosen. It adds the scenery to the caller's options record before the world is built from
    // it, here 1024 by 768 with the low bushes, and sets the two game lists on the world
    // afterwards.
    App::frontEndFactory() = [](const qorkit::Dynamic& options, const App::GameList& gpcGames,
                                const App::GameList& wordGames) {
        options.set("background", qorkit::Dynamic(qorkit::make<FrontEndBackground>(1024, 768, "normal", true)));
        auto frontEnd = qorkit::make<vuz::KQ123VuzWorld>(options);
        frontEnd->practiceGPCGames = gpcGames;
        frontEnd->practiceWordGames = wordGames;
        return qorkit::Ref<qorkit::QORWorld>(frontEnd);
    };
    App::main();
    // In a window, a quit whose last save failed is held once, the game saying so; headless,
    // nobody could answer: the run ends, and the process entry says so.
    if (nme::app::StageHost* host = nme::app::Application::host(); host && !nme::app::Application::options().headless)
        host->setQuitHold([] {
            // The App is looked up when the quit comes, not captured, so the hook keeps no App
            // alive. With no App the answer is false and the quit is not held.
            const qorkit::Ref<App>& app = App::instance();
            return app && app->holdQuit();
        });
}

}  // namespace kqapp
