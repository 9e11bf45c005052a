// The building game: the monster flies a ship with a tractor beam over a wide landscape. A rocket
// in the middle shows the round's GPCs as a stack of blocks; aliens carry one crate per GPC in and
// drop them. A crate plays its sound when the ship hovers over it; the child beams it up, carries it
// to the rocket and drops it onto the lowest empty block. A matching crate locks in place, a wrong
// one sends every crate flying and the stack starts again. A full stack takes off; two rounds win.
// World states: STATE_GAMEPLAY, STATE_BEAMING_UP. Crate states: CRATE_STATE_ACTIVE (free on the ground
// or falling), CRATE_STATE_INACTIVE (carried, locked, flying off or out of play).
#pragma once

#include "kqcore/games/AdventureWorldBase.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/geom/QORVector2D.h"

#include <memory>
#include <string>
#include <vector>

namespace nme::media {
class Sound;
}
namespace qorkit::components {
class QORMotor;
}
namespace qorkit::physics {
class QORCollisionDetection;
}
namespace kqcore::phonics {
class BaseView;
}
namespace kqcore::world {
class CameraController;
}
namespace kqcore::minigame {
class GameData;
}  // namespace kqcore::minigame

namespace kqcore::games::build {

class BuildWorld : public AdventureWorldBase {
public:
    static constexpr const char* kClassName = "kqcore.games.build.BuildWorld";
    static constexpr const char* ICON = "kqgames/assets/build/icon.png";
    static constexpr const char* BEAM = "kqgames/assets/build/beam.png";
    static constexpr const char* EMPTY_BLOCK = "kqgames/assets/build/empty-block.png";
    // Dark letters: the blocks are light.
    static constexpr int BLOCK_TEXT_COLOR = 0x1E3A5C;
    static constexpr double START_RISING_TO_AVOID_SHIP_AT = 500.0;
    static constexpr double FLOOR_Y = 750;
    static constexpr double HOVER_HEIGHT_STANDARD = 425.0;
    static constexpr double HOVER_HEIGHT_OVER_ROCKET = 125.0;
    static constexpr double LOCK_DISTANCE = 80;
    static constexpr double STEERING = 2.5;
    // Room left between the ship and a HUD piece above it.
    static constexpr double HUD_GAP = 6;
    static constexpr int STATE_GAMEPLAY = 0;
    static constexpr int STATE_BEAMING_UP = 1;
    static constexpr int CRATE_STATE_ACTIVE = 0;
    static constexpr int CRATE_STATE_INACTIVE = 1;
    static constexpr int BLOCK_COUNT = 10;
    static constexpr int CRATE_COUNT = 4;
    // The game's registry record, made once.
    static const qorkit::Ref<minigame::GameData>& DATA();

    qorkit::geom::QORVector2D _worldInput;
    qorkit::Ref<world::CameraController> _cameraController;
    std::unique_ptr<qorkit::physics::QORCollisionDetection> _collision;
    qorkit::geom::QORVector2D _cameraPos;
    int _blocksComplete = 0;
    int _roundsComplete = 0;
    int _roundsRequired = 2;
    qorkit::geom::QORRect _tempRect1, _tempRect2;
    double _bgWidth = 0;
    double _minZoom = 1;
    std::vector<qorkit::Ref<qorkit::QORObject>> _rockets;
    std::vector<qorkit::Ref<phonics::BaseView>> _blocks;
    std::vector<qorkit::Ref<qorkit::QORObject>> _crates;
    std::vector<qorkit::Ref<qorkit::QORObject>> _aliens;
    qorkit::Ref<qorkit::QORObject> _background, _ground, _foreground;
    qorkit::Ref<qorkit::QORObject> _rocket;
    qorkit::Ref<qorkit::QORObject> _ship;
    qorkit::components::QORMotor* _shipMotor = nullptr;  // held by the ship's component chain
    qorkit::Ref<qorkit::QORObject> _beam;
    double _preDragXPosition = 0;
    GPCList _blockGPCs;
    GPCList _crateGPCs;
    qorkit::Ref<qorkit::QORObject> _activeCrate;
    qorkit::Ref<qorkit::QORObject> _lockOnCrate;
    qorkit::Ref<qorkit::QORObject> _lockOnBlock;
    qorkit::Ref<qorkit::QORObject> _carriedCrate;
    std::string _backgroundAssetPath, _groundAssetPath, _foregroundAssetPath, _shipAssetPath, _crateAssetPath;
    std::vector<std::string> _rocketAssetPaths;
    std::string _alienAssetPath, _introNarrAssetPath;
    std::string _musicAssetPath = "kqgames/assets/build/music.mp3";
    std::vector<double> _highlightRGB{1, 1, 1};
    bool _hasBeenDragged = false;
    // Where the ship's x may go for its outline to stay within the landscape, which the camera shows
    // up to its ends; the crates on the ground are held there too, so that the beam reaches each.
    double _shipMinX = 0, _shipMaxX = 0;
    // How much lower the ship flies than its hover height to pass under the HUD's top pieces.
    double _hudDip = 0;
    qorkit::Ref<nme::media::Sound> _beamSFX, _collectSFX, _takeoffSFX, _materialiseSFX;

    BuildWorld();
    ~BuildWorld() override;
    using AdventureWorldBase::init;
    void init(const qorkit::Ref<session::Save>& save, const qorkit::Ref<minigame::AdventureLearningGoals>& goals,
              const qorkit::Ref<minigame::AdventureProperties>& properties) override;
    virtual void setupAssetPaths();

    void ready() override;
    void update(double dt) override;
    void dispose() override;

    static qorkit::Ref<qorkit::QORObject> buildTiled(const std::string& path, double width);
    void playIntro(Callback onComplete);
    void startRound();
    void resetRound();
    void completeRound();
    void createStack(const GPCList& gpcs);
    void layoutCrates();
    void playIntroduceCrates();
    void UpdateSetup();
    qorkit::QORObject* UpdateCrates(phonics::BaseView* activeBlock, qorkit::QORObject* highlighted, double dt);
    void UpdateGameplay();
    void PickingUpCrate(double dt);
    void UpdateBasics(double dt);
    void PickUpCrate();
    void DropCrate();

    phonics::BaseView* activeBlock() const;
    qorkit::Ref<phonics::GPCData> crateGPC(const qorkit::QORObject& crate) const;

private:
    // Sets the ship's velocity towards that x, kept within the ship's range.
    void steerTowards(double x);
    // Eases the ship down from its hover height under the HUD pieces its outline would reach, and
    // back up once clear of them.
    void keepShipBelowHUD(double dt);
    void crateHitStack(qorkit::QORObject& crate, phonics::BaseView& block);
    void highlight(qorkit::QORObject* candidate);
};

}  // namespace kqcore::games::build
