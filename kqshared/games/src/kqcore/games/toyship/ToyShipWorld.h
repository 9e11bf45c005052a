// The toy-ship shooter: the monster's giant arms work a joystick console and a fire-button console
// while asteroids drift across a scrolling star field. A shot asteroid leaves a spinning pad with a
// GPC; flying into the pads whose GPC the narrator said scores (more for each in a row) and fills the
// progress bar, a wrong pad costs progress and replays the request. A full bar adds a time bonus and
// ends the game.
#pragma once

#include "kqcore/games/AdventureWorldBase.h"
#include "qorkit/geom/QORVector2D.h"

namespace nme::media {
class Sound;
}
namespace qorkit {
class QORScript;
}
namespace qorkit::text {
class QORText;
}
namespace qorkit::assets {
class QORAssetLibrary;
}
namespace qorkit::ui {
class QORUIEvent;
}
namespace kqcore::monster {
class Monster;
}
namespace kqcore::ui {
class Timer;
}
namespace kqcore::world {
class CameraController;
}
namespace kqcore::minigame {
class GameData;
}  // namespace kqcore::minigame

namespace kqcore::games::toyship {

// A forward declaration is enough here, because the world holds pads through Ref and passes them
// by reference. Code that creates a pad or reads its members needs the full type.
class Pad;

class ToyShipWorld : public AdventureWorldBase {
public:
    using Objects = std::vector<qorkit::Ref<qorkit::QORObject>>;

    static constexpr const char* kClassName = "kqcore.games.toyship.ToyShipWorld";
    static constexpr const char* ICON = "kqgames/assets/toyship/icon.png";
    static constexpr const char* LIBRARY = "kqgames/assets/toyship/toyship.json";
    static constexpr const char* MUSIC = "kqgames/assets/space/music_space.mp3";
    static constexpr const char* NARR_INTRO = "kqgames/assets/toyship/intro.mp3";
    static constexpr const char* NARR_INSTRUCTIONS = "kqgames/assets/toyship/instructions.mp3";
    static constexpr const char* BLAST = "kqgames/assets/toyship/blast.mp3";
    static constexpr const char* EXPLOSION = "kqgames/assets/toyship/explosion2.mp3";
    static constexpr const char* CRASH = "kqgames/assets/toyship/crash.mp3";
    static constexpr const char* COLLECT = "kqgames/assets/toyship/collect.mp3";
    static constexpr const char* STARS = "kqgames/assets/space/stars.png";
    static constexpr const char* SHIP = "kqgames.toyship.ship";
    static constexpr const char* LEFT_CONSOLE = "kqgames.toyship.leftConsole";
    static constexpr const char* RIGHT_CONSOLE = "kqgames.toyship.rightConsole";
    static constexpr const char* STICK = "kqgames.toyship.stick";
    static constexpr const char* BUTTON = "kqgames.toyship.button";
    static constexpr const char* LASER = "kqgames.toyship.laser";
    // A function rather than a constant like the paths above, since a vector of strings cannot be
    // a constexpr member. Callers get a reference to one shared list and cannot change it.
    static const std::vector<std::string>& METEOR_TYPES();

    // World states.
    static constexpr int STATE_SHIP_IN = 0;
    static constexpr int STATE_INSTRUCTIONS = 1;
    static constexpr int STATE_PLAY = 2;
    static constexpr int STATE_FINISHED = 3;
    // Ship states.
    static constexpr int SHIP_READY = 0;
    // Ship and world states are plain ints with overlapping values: 1 is both SHIP_RELOADING and
    // STATE_INSTRUCTIONS. The compiler will not notice a constant of one group compared with a
    // state of the other.
    static constexpr int SHIP_RELOADING = 1;

    // The const covers the Ref and not the GameData behind it, so a change made through this
    // reference is seen by every other user of the same data.
    static const qorkit::Ref<minigame::GameData>& DATA();

    qorkit::Ref<qorkit::assets::QORAssetLibrary> _gfxLibrary;
    std::vector<qorkit::Ref<Pad>> _pads;
    int _padIndex = 0;
    qorkit::geom::QORVector2D worldInputPosition;
    qorkit::Ref<monster::Monster> _monster;
    qorkit::Ref<world::CameraController> _cameraController;
    std::vector<qorkit::geom::QORVector2D> _inputPositions;
    int _inputTouches = 0;
    int _chainCounter = 0;
    int _score = 0;
    qorkit::Ref<qorkit::text::QORText> _scoreDisplay;
    int _showAccumulatingScore = 0;
    int _displayedScore = 0, _displayedChain = 0;  // what the score line says now
    qorkit::Ref<ui::Timer> timer;
    qorkit::Ref<qorkit::QORObject> _ship;
    qorkit::geom::QORVector2D _velocity;
    qorkit::Ref<nme::media::Sound> blastSFX, explosionSFX, crashSFX, collectSFX;
    Objects _starLayers;
    double _starWrapY = 0;
    // An int, so a fraction is lost when a result is stored back: 100 + 0.5 becomes 100 again, and
    // adding 0.5 on each update would never raise it. Gradual changes need a double.
    int _speed = 100;
    qorkit::Ref<qorkit::QORObject> _buttonLeftRight;
    qorkit::Ref<qorkit::QORObject> _buttonFire;
    qorkit::Ref<qorkit::QORObject> _leftpanel, _rightpanel;
    int _panelYPosition = 560;
    int _leftPanelX = 100, _rightPanelX = 100;
    Objects _asteroids;
    int _maxAsteroids = 10;
    int _asteroidLowestPoint = 300;
    // The lowest speed has to stay at or below the highest, as the two bound one range, 5 to 15 by
    // default.
    int _asteroidLowestSpeed = 5, _asteroidHighestSpeed = 15;
    Objects _shots;
    int _shotIndex = 0;
    int _maxShots = 10;
    double _reloadTime = 0.5;
    double _buttonScale = 1;
    double _progress = 0;
    double _progressAmount = 0.15;
    qorkit::Ref<qorkit::QORObject> leftArm, rightArm;
    qorkit::Ref<phonics::GPCData> correct;
    GPCList gpcSet;
    int _range = 70;
    int _deadspot = 12;
    bool fakeTouch = false;

    ToyShipWorld();
    ~ToyShipWorld() override;
    using AdventureWorldBase::init;
    // Declaring init here would hide the base class's other init overloads; the using line above
    // keeps them callable on this class.
    void init(const qorkit::Ref<session::Save>& save, const qorkit::Ref<minigame::AdventureLearningGoals>& goals,
              const qorkit::Ref<minigame::AdventureProperties>& properties) override;

    void update(double dt) override;
    qorkit::Ref<qorkit::QORScript> intro(bool withShip = false);
    GPCList getGPCs(int count = 2);
    void setPads();
    // Static, so a layer is built from the arguments alone and cannot depend on the state of a
    // world.
    static qorkit::Ref<qorkit::QORObject> createStarsLayer(double width, double height,
                                                          const qorkit::Ref<qorkit::RefCounted>& bitmap);
    void updateIntro(double dt);
    void updateGame(double dt);
    void updateInput(double dt);
    // Takes no dt, unlike its neighbours, so any easing or stepping put in here would run at a
    // pace set by the update rate.
    void updateArms();
    void updateAsteroids(double dt);
    // The flag comes before the time step, as in step(). Swapped arguments still compile: (0.016,
    // true) would turn into allowCollect = true and dt = 1, a full second.
    void updatePads(bool allowCollect, double dt);
    void updateShip(double dt);
    void updatePanel(double dt);
    void up(qorkit::ui::QORUIEvent* event);
    void pressedUp(qorkit::ui::QORUIEvent* event);
    // Takes the pad by reference, so the caller must have a real one. The wrong-pad counterpart
    // gets no argument and so cannot tell which pad was hit.
    void correctPadCollected(Pad& pad);
    void incorrectPadCollected();
    // Returns its script, so a caller can hold on to the sequence, which gameComplete with its
    // void result does not offer.
    qorkit::Ref<qorkit::QORScript> showFinalScore();
    void gameComplete();
    void attemptedGPC(const qorkit::Ref<phonics::GPCData>& gpc, bool success);

    // The score line for the shown score and the chain.
    std::string scoreText() const;

private:
    // Const, like shownChain and scoreText: asking for the layout or the text must leave the game
    // state as it is.
    bool touchLayout() const;
    int shownChain() const;
    void updateScoreDisplay();
    void step(bool allowCollect, double dt);
    // Works on an existing object. Through a plain reference it cannot replace the entry in a list
    // of Refs, so the asteroid keeps its identity across a restart.
    void restartAsteroid(qorkit::QORObject& asteroid);
};

}  // namespace kqcore::games::toyship
