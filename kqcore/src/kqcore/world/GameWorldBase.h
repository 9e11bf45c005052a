// The base of every world the game shows: an 800 x 600 design viewport (or one fitted to the
// screen), the HUD, a custom cursor on pointer devices, looping music under the global music
// volume, full-screen fades and iris transitions, cut-scenes as world scripts, the exit flow back to
// the game core, helpers that drop objects or the monster in from above or collect the monster by
// tube, and the congratulations overlay.
//
// Disposing the world disposes its objects but never their visual assets: graphics come from the
// asset cache and may be shown by a later world, so they are freed by reference count instead.
#pragma once

#include "qorkit/QORWorld.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/Func.h"

#include <optional>
#include <string>

namespace kqcore {
class Game;
}
namespace kqcore::monster {
class Monster;
}
namespace kqcore::session {
class Save;
}

namespace kqcore::world {

class Tube;
class UIController;

class GameWorldBase : public qorkit::QORWorld {
public:
    static constexpr const char* kClassName = "kqcore.world.GameWorldBase";
    using Callback = qorkit::Func<void()>;
    static constexpr double FADE_DURATION = 0.3;
    static constexpr const char* CURSOR = "kqcore/assets/ui/images/cursor.png";

    bool fadeOutOnComplete = false;
    qorkit::Ref<UIController> ui;
    qorkit::Func<bool()> onSystemBackButtonActivated;
    qorkit::Ref<session::Save> _save;
    qorkit::Ref<qorkit::QORScript> _currentCutscene;
    Game* _kqGame = nullptr;  // the game that shows this world; set in ready
    qorkit::Ref<Tube> _tube;
    qorkit::Ref<qorkit::QORObject> _cursor;
    std::optional<std::string> _musicAssetName;
    int _musicHandle = 0;
    double _musicVolume = 0;
    qorkit::Ref<qorkit::QORObject> _fadeOverlay;
    bool _pendingExit = false;

    GameWorldBase();
    ~GameWorldBase() override;
    using QORWorld::init;
    virtual void init(const qorkit::Ref<session::Save>& save);

    bool get_cutscenePlaying() const { return _currentCutscene || get_isFading(); }
    bool get_isFading() const { return _fadeOverlay && _fadeOverlay->world; }

    void added() override;
    void update(double dt) override;
    void dispose() override;
    void ready() override;
    bool systemBackButtonActivated() override;
    virtual void exitActivated();
    virtual void completed();
    virtual void tubeCollect(monster::Monster* monster, Callback onComplete = nullptr);
    virtual void suspended() {}
    virtual void resumed() {}

    void setViewportToFitScreen(double height = 600);
    void addExitButton();
    void createCursor();
    void exit();
    void playMusic(const std::string& assetName, double volume = 0.3);
    void updateMusicPlaybackState();
    bool playCutscene(const qorkit::Ref<qorkit::QORScript>& script, Callback onComplete = nullptr);
    void cutsceneComplete();
    // Needs a save: the overlay shows the save's monster.
    void presentCongratulations(Callback onComplete);
    void dropObject(qorkit::QORObject* object, double x, double y, bool playSound = true, Callback onComplete = nullptr);
    void dropMonster(monster::Monster* monster, Callback onComplete = nullptr);
    void fadeIn(Callback onComplete = nullptr) { setFade(1, 0, 0.3, std::move(onComplete)); }
    void fadeOut(Callback onComplete = nullptr) { setFade(0, 1.1, 0.3, std::move(onComplete)); }
    void setFade(double fromAlpha, double toAlpha, double duration, Callback onComplete = nullptr);
    void fadeIrisIn(double x, double y, Callback onComplete = nullptr) { setIrisFade(x, y, true, 0.6, std::move(onComplete)); }
    void fadeIrisOut(double x, double y, Callback onComplete = nullptr) { setIrisFade(x, y, false, 0.6, std::move(onComplete)); }
    void setIrisFade(double x, double y, bool irisIn, double duration, Callback onComplete = nullptr);
    void transitionIn(int type, Callback onComplete = nullptr, const qorkit::geom::QORVector2D* point = nullptr) {
        transitionHandler(type, 1, std::move(onComplete), point);
    }
    void transitionOut(int type, Callback onComplete = nullptr, const qorkit::geom::QORVector2D* point = nullptr) {
        transitionHandler(type, -1, std::move(onComplete), point);
    }
    void transitionHandler(int type, int direction, Callback onComplete, const qorkit::geom::QORVector2D* point);
};

}  // namespace kqcore::world
