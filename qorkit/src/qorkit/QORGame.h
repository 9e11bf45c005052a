// The engine's main object: owns the platform adapter and the main render context, holds the one
// current world, and runs the frame clock. Every frame tick advances the world by fixed or free
// steps (then audio, then input) and draws it; activation, resize and app links arrive here too.
// The application derives its game from it, overrides ready(), and makes it with make<>().
#pragma once

#include <string>

#include "qorkit/core/QORSignal.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/Ref.h"

namespace qorkit::display::rendering {
class QORContext;
}
namespace qorkit::sys::flash {
class FlashAPI;
}

namespace qorkit {

class QORWorld;

class QORGame : public RefCounted {
public:
    QORGame();
    ~QORGame() override;
    QORGame(const QORGame&) = delete;
    QORGame& operator=(const QORGame&) = delete;

    // Construction: adapter, signals, input, assets, context, first resize; see make<>().
    virtual void init();

    Ref<QORWorld> world;
    bool paused = false;
    core::QORSignal0 onActivate;
    core::QORSignal0 onDeactivate;
    core::QORSignal2<double, double> onResize;
    double _lastTimestamp = 0;
    int _ticks = 0;
    Ref<display::rendering::QORContext> mainContext;
    bool isReady = false;
    bool fixedTimestep = false;
    double targetTimestep = 1.0 / 30;
    double _timeStepAccumilator = 0;
    int allowedOrientations = 0;
    Ref<sys::flash::FlashAPI> _api;
    bool _wasPausedWhenDeactivated = false;

    virtual void apiReady();
    virtual void handleAppLink(const std::string& url);
    virtual void ready();
    virtual void activate();
    virtual void deactivate();
    virtual void update(double dt);

    void tick();
    void updateWorld(QORWorld* world, double dt);
    void render();
    void renderWorld(QORWorld* world);
    QORWorld* set_world(const Ref<QORWorld>& value);
    bool set_paused(bool value);
    void resize(int width, int height);
    int get_frameRate() const;
    int set_frameRate(int fps);
    bool get_fullScreen() const;
    bool set_fullScreen(bool value);
    void setAllowedOrientations(int mode);
    bool systemBackButtonActivated();

    // Game time: the sum of every step's dt.
    static double get_time();
    // Seconds since the game was constructed.
    static double get_realTime();
    // The last size handled by the resize step.
    static geom::QORVector2D& windowSize();
    static std::string& systemLanguage();
    static double& _startTimestamp();

    static void memCollect();
    static int memUsage();
    static void openURL(const std::string& url);

private:
    double _now() const;

    // Set between a deactivation and the next activation: a second deactivation (the stage reports
    // both "deactivate" and "focusOut") must not take the game's own pause for the player's, and an
    // activation with no deactivation before it (the window's first focus) must not lift a pause.
    bool _deactivated = false;
    core::QORSignalConnection _apiConnections[6];
};

}  // namespace qorkit
