/*
 * Dresses the shared running game as a balloon chase on a board. init runs the base setup, fills
 * the scene, loads the balloon pictures and ends with build, which creates the monster and starts
 * the first section. ready then hangs the board on that monster, so the later methods check that
 * the board exists before touching it. After each base update the monster and board are posed
 * again, and the reward loop's start and end swap the board between its two pictures.
 */
#include "kqcore/games/run/RunHappyWorld.h"

#include "kqcore/Audio.h"
#include "kqcore/Narr.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/games/run/Balloon.h"
#include "qorkit/QORCamera.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::games::run {

using qorkit::QORObject;
using qorkit::Ref;
using qorkit::assets::QORAssets;

namespace {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<RunHappyWorld>(RunHappyWorld::kClassName, RunWorldBase::kClassName)
                          .argsFactory()
                          .staticMethod("DATA", [](const std::vector<qorkit::Dynamic>&) {
                              return qorkit::Dynamic(RunHappyWorld::DATA());
                          }));

// The board's anchor without and with its rocket flame.
constexpr double BOARD_ANCHOR_X = 110, ROCKET_ANCHOR_X = 153, BOARD_ANCHOR_Y = 50;

}  // namespace

// The static is built on the first call, and later calls return the same object.
const Ref<minigame::GameData>& RunHappyWorld::DATA() {
    static const Ref<minigame::GameData> data =
        qorkit::make<minigame::GameData>("happyrun", kClassName, std::nullopt, std::optional<std::string>(ICON));
    return data;
}

void RunHappyWorld::init(const Ref<session::Save>& save, const Ref<minigame::AdventureLearningGoals>& goals,
                         const Ref<minigame::AdventureProperties>& properties) {
    // Comes first: it fits the viewport to the screen, which the backdrop's scale reads, and
    // creates default intro pictures that are replaced below.
    RunWorldBase::init(save, goals, properties);
    auto backdrop = qorkit::make<QORObject>(QORAssets::getGraphic(std::string(BACKGROUND_PATH)));
    backdrop->set_scrollRatio(0);
    // A 1024-wide viewport gives a horizontal scale of 2, while the vertical scale stays fixed.
    backdrop->setScale(camera->viewportWidth / 512, 1.171875);
    if (backdrop->visual) backdrop->visual->set_anchor(1);
    backdrop->set_zIndex(-1000);
    add(backdrop.get());
    _introSign = addIntroPicture(INTRO_SIGN_PATH);
    _introObject = addIntroPicture(INTRO_OBJECT_PATH);
    for (const char* tree : {BACKGROUND_TREE_1_PATH, BACKGROUND_TREE_2_PATH, BACKGROUND_TREE_3_PATH})
        addSceneryLayer(tree, 1, 1200, 1500, 0.3, 0.5, -10, 2);
    // At 10000 these trees are above even the intro pictures, which sit at 9999.
    addSceneryLayer(FOREGROUND_TREE_1_PATH, 2, 1000, 2000, 3.5, 4.5, 10000, 2);
    for (const char* tree : {FOREGROUND_TREE_2_PATH, FOREGROUND_TREE_3_PATH})
        addSceneryLayer(tree, 1, 1000, 2000, 3.5, 4.5, 10000, 2);
    // Loaded before build, whose instructor factory calls createInstructor and so reads both
    // pictures.
    _balloon = QORAssets::getGraphic(std::string(BALLOON_PATH));
    _balloonString = QORAssets::getGraphic(std::string(BALLOON_STRING_PATH));
    build(BACKGROUND_COLOUR, QORAssets::getGraphic(std::string(TRACK_GRAPHIC_PATH)),
          QORAssets::getGraphic(std::string(POST_GRAPHIC_PATH)), QORAssets::getGraphic(std::string(ARROW_GRAPHIC_PATH)),
          Narr::getPath(INTRO_AUDIO_PATH), Narr::getPath(MISTAKE_AUDIO_PATH));
}

void RunHappyWorld::ready() {
    RunWorldBase::ready();
    _boardRocketImage = QORAssets::getGraphic(std::string(ROCKET_PATH));
    _boardImage = QORAssets::getGraphic(std::string(BOARD_PATH));
    _board = qorkit::make<QORObject>(_boardImage);
    if (_board->visual) _board->visual->setCustomAnchor(BOARD_ANCHOR_X, BOARD_ANCHOR_Y);
    _monster->addObject(_board.get());
    _board->setScale(0.8);
}

void RunHappyWorld::update(double dt) {
    RunWorldBase::update(dt);
    if (!_monster || !_board) return;
    if (_monster->visual) _monster->visual->setPosition(0, -20);
    if (_board->visual) {
        _board->visual->setPosition(0, -20);
        // The board tilts with the monster at a fixed offset: a monster at rotation 0 puts it at
        // about -0.063.
        _board->visual->set_rotation((_monster->visual ? _monster->visual->get_rotation() : 0) - 0.0628318530718);
    }
    // The monster stands on its board whatever the movement asked for.
    if (_monster->visual) _monster->visual->play("standing");
}

Ref<Instructor> RunHappyWorld::createInstructor() { return qorkit::make<Balloon>(_balloon, _balloon, _balloonString); }

void RunHappyWorld::beginRewardLoop() {
    RunWorldBase::beginRewardLoop();
    Audio::boom();
    if (!_board || !_board->visual) return;
    // The anchor lies 43 further along x in the rocket picture (153 against 110), so anchor and
    // picture must change together or the board would shift under the monster.
    _board->visual->setCustomAnchor(ROCKET_ANCHOR_X, BOARD_ANCHOR_Y);
    _board->visual->setAsset(_boardRocketImage);
}

void RunHappyWorld::enableMonsterControls() {
    RunWorldBase::enableMonsterControls();
    if (!_board || !_board->visual) return;
    _board->visual->setAsset(_boardImage);
    _board->visual->setCustomAnchor(BOARD_ANCHOR_X, BOARD_ANCHOR_Y);
}

}  // namespace kqcore::games::run
