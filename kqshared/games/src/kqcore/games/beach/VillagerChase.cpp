/*
 * Sets up the beach and runs its frame loop. init makes the monster and its controller, ready adds
 * the scenery, walls, stops, villagers and the first word, and playIntro opens the game with a
 * cutscene. From then on update moves the monster after the pointer, and catchVillagers compares
 * the positions of monster, pointer and villagers. A catch leads to capture or reset, and both the
 * world state and a playing cutscene hold back further catches.
 */
#include "kqcore/games/beach/VillagerChase.h"

#include "kqcore/Audio.h"
#include "kqcore/Log.h"
#include "kqcore/games/GameData.h"
#include "kqcore/games/beach/GPCObject.h"
#include "kqcore/games/utils/StepScale.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/phonics/WordBreaker.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/MonsterController.h"
#include "kqcore/world/UIController.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORGame.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/physics/QORCollisionDetection.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"

#include <cmath>

namespace kqcore::games::beach {

using qorkit::QORObject;
using qorkit::Ref;
using qorkit::assets::QORAssets;
using qorkit::geom::QORVector2D;
using qorkit::input::QORInput;

namespace {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<VillagerChase>(VillagerChase::kClassName,
                                                                   AdventureWorldBase::kClassName)
                          .argsFactory()
                          .staticMethod("DATA", [](const std::vector<qorkit::Dynamic>&) {
                              return qorkit::Dynamic(VillagerChase::DATA());
                          }));

constexpr double kPi = 3.14159265358979323846;

// One piece of scenery: the library's graphic on a new object in the world.
Ref<QORObject> addScenery(qorkit::QORWorld& world, const Ref<qorkit::assets::QORAssetLibrary>& library,
                          const char* name, int anchor, double x, double y, int z) {
    // Without a library the object has no picture but is still placed, which is why visual is
    // tested before use.
    auto object = qorkit::make<QORObject>(library ? library->getGraphic(name) : nullptr);
    if (object->visual) object->visual->set_anchor(anchor);
    object->setPosition(x, y);
    object->set_zIndex(z);
    world.add(object.get());
    return object;
}

}  // namespace

// Made on the first call; later calls return the same record.
const Ref<GameData>& VillagerChase::DATA() {
    static const Ref<GameData> data =
        qorkit::make<GameData>("villagerchase", kClassName, std::nullopt, std::optional<std::string>(ICON));
    return data;
}

VillagerChase::VillagerChase() = default;
VillagerChase::~VillagerChase() = default;

void VillagerChase::init(const Ref<session::Save>& save, const Ref<AdventureLearningGoals>& goals,
                         const Ref<AdventureProperties>& properties) {
    AdventureWorldBase::init(save, goals, properties);
    _collisions = std::make_unique<qorkit::physics::QORCollisionDetection>();
    set_backgroundColor(0xFFD10E);
    setViewportToFitScreen();
    _monsterStartPosition.set(camera->viewportWidth / 2, camera->viewportHeight * 0.7);
    _monster = qorkit::make<monster::Monster>(save ? save->monster : nullptr);
    _monsterController = qorkit::make<world::MonsterController>(_monster);
    ui->set_progress(0);
}

void VillagerChase::ready() {
    AdventureWorldBase::ready();
    playMusic(MUSIC);
    const double w = camera->viewportWidth, h = camera->viewportHeight;
    // Corner points as x, y pairs, with the first repeated at the end to close the rectangle. In a
    // viewport of 1000 by 600 it spans x 160 to 840 and y 80 to 560.
    _walls = {w / 2 - 340, h / 2 + 260, w / 2 + 340, h / 2 + 260, w / 2 + 340, h / 2 - 220,
              w / 2 - 340, h / 2 - 220, w / 2 - 340, h / 2 + 260};
    buildScenery();

    add(_monster.get());
    _monster->set_facing(4);
    _cameraController = qorkit::make<world::CameraController>(camera.get());
    _monster->setPosition(_monsterStartPosition.x, _monsterStartPosition.y);
    _monster->setScale(1.2);

    // Three rows of three stops. The rows have fixed heights while the columns are set from the
    // middle: at a width of 1000 they stand at x 260, 500 and 740.
    for (double y : {140.0, 280.0, 420.0})
        for (double x : {w / 2 - 240, w / 2, w / 2 + 240}) {
            utils::StopPosition& stop = _stopPositions.emplace_back();
            stop.position.set(x, y);
        }

    _words = createWordList(3, 2, 4, 5);
    if (_words.empty()) {
        // Nothing to play: the game leaves as cancelled.
        Log::warn("no words to play: the game ends");
        // The return matters as well: _words.front() below must not be called on an empty list.
        exitActivated();
        return;
    }
    makeVillagers();
    // Stands in the middle only until the first step of the intro, where resetDisplayWord kills it
    // and puts a new one near the bottom.
    _wordBreaker = qorkit::make<phonics::WordBreaker>(_words.front());
    _wordBreaker->setPosition(w / 2, h / 2);
    _wordBreaker->set_zIndex(5000);
    add(_wordBreaker.get());
    playIntro();
}

void VillagerChase::buildScenery() {
    const double w = camera->viewportWidth, h = camera->viewportHeight;
    Ref<qorkit::assets::QORAssetLibrary> library = QORAssets::getLibrary(BACKGROUND);
    // The assignments inside the list keep the two pieces that move later. A braced list is
    // evaluated from left to right, so the pieces enter the world in the order written.
    for (Ref<QORObject> piece : {addScenery(*this, library, "kqshared.beach.background", 9, w / 2, h / 2, 0),
                                 _waves = addScenery(*this, library, "kqshared.beach.waves", 5, w / 2, 0, -10),
                                 addScenery(*this, library, "kqshared.beach.waveDetails", 5, w / 2, 0, -9),
                                 _fish = addScenery(*this, library, "kqshared.beach.fish", 9, w / 2, 50, -1),
                                 addScenery(*this, library, "kqshared.beach.sign", 6, w / 2, h, 2000)})
        piece->setScale(0.33);
    _fish->set_rotation(-kPi / 2);
    _fish->set_alpha(0);
    // One loop is a jump: up 40 while fading in, half a turn, down 40 while fading out, and
    // another half turn unseen. The moves and turns cancel out, so each loop starts with the same
    // height and heading.
    auto jump = qorkit::make<qorkit::QORScript>();
    jump->label("loop").exec([this] { moveFish(); });
    jump->animate(0.5).moveBy(0, -40).alpha(1).wait(0.5);
    jump->animate(0.5).rotateBy(kPi).wait(0.5);
    jump->animate(0.5).moveBy(0, 40).alpha(0).wait(3);
    jump->rotateBy(kPi).repeat(-1, std::string("loop"));
    _fish->run(jump);

    Ref<qorkit::assets::QORAssetLibrary> flags = QORAssets::getLibrary(FLAGS);
    for (double x : {w / 2 - 340, w / 2 + 349}) {
        Ref<QORObject> flag = addScenery(*this, flags, "kqshared.beach.flagred", 3, x, h / 2 + 224, 0);
        if (flag->visual) flag->visual->setScale(0.5, 0.5);
    }
}

// The dust comes second because addDustToAllGPCObjects walks _gpcObjects and would miss villagers
// made after it.
void VillagerChase::makeVillagers() {
    makeFigures([] { return qorkit::make<GPCObject>(); });
    addDustToAllGPCObjects();
}

void VillagerChase::playIntro() {
    auto intro = qorkit::make<qorkit::QORScript>();
    intro->exec([this] {
        resetGPCObjects();
        resetDisplayWord();
    });
    intro->playSound(std::string(NARR_ITS_THE_VILLAGERS)).wait(0);
    intro->playSound(std::string(NARR_THEY_WANT_TO_PLAY)).wait(0);
    intro->runScript(getWordAnnounceNarration(_words.front(), _roundType, true).get());
    playCutscene(intro);
}

// Keeps 100 clear of either side: at a width of 1000 a random value of 0.5 gives x 500, and the
// range is 100 to 900.
void VillagerChase::moveFish() {
    _fish->setPosition(100 + qorkit::Random::current().next() * (camera->viewportWidth - 200), 50);
}

void VillagerChase::swayWaves(double dt) {
    // The sine has a period of 2 s: the waves drift right for one second and left for the next,
    // and so come back to where they were.
    const double t = qorkit::QORGame::get_time();
    _waves->setPosition(_waves->get_position().x + utils::StepScale::amount(3 * std::sin(kPi * t), dt), 0);
}

void VillagerChase::update(double dt) {
    AdventureWorldBase::update(dt);
    // Both are made in ready, so an update that comes before it stops here.
    if (!_waves || !_cameraController) return;
    swayWaves(dt);
    _collisions->circleLines(*_monster, 30, _walls);
    _cameraController->update(dt);
    // During a cutscene and after the end the waves and the camera go on, but the monster takes no
    // input and no villager is caught or sent on.
    if (get_cutscenePlaying() || complete) return;
    qorkit::input::QORPointer* pointer = QORInput::pointer();
    const double moved = std::hypot(pointer->delta->x, pointer->delta->y);
    // User control is on once a first press has woken the monster: before it, the finger has never
    // touched and its place means nothing.
    const bool woken = _monsterController->_controlState != world::MonsterController::DORMANT;
    _monsterController->update(nullptr, *pointer->position, pointer->get_justDown(), woken || pointer->active, nullptr,
                               moved);
    _collisions->resolve(100);
    if (state != STATE_WRONG) catchVillagers();
}

// Distances are compared as squares, which saves the root: 1600 is a reach of 40 and 22500 one of
// 150. With the monster at (500, 300) a villager at (530, 320) is in reach, since 900 + 400 =
// 1300, while one at (530, 330) is not, at 1800. The pointer must be near the monster too, so
// walking past a villager towards a distant pointer catches nobody.
void VillagerChase::catchVillagers() {
    const QORVector2D& m = _monster->get_position();
    const QORVector2D& p = *QORInput::pointer()->position;
    auto distanceSq = [&m](double x, double y) { return (x - m.x) * (x - m.x) + (y - m.y) * (y - m.y); };
    for (const Ref<GPCObject>& villager : _gpcObjects) {
        // A wrong catch or a finished word starts a scene: the rest of this frame's catches would
        // already be judged against the next word.
        if (state == STATE_WRONG || get_cutscenePlaying()) break;
        if (villager->state == GPCObject::STATE_RUNNING) continue;
        QORVector2D image;
        // A villager can be reached at its own position or at its picture, which hangs IMAGE_Y
        // lower, so both points are tested in world coordinates.
        villager->convertLocalToWorld(villager->imageObject->get_position(), image);
        const QORVector2D& at = villager->get_position();
        const bool inReach = distanceSq(at.x, at.y) < CATCH_DISTANCE_SQ || distanceSq(image.x, image.y) < CATCH_DISTANCE_SQ;
        if (!inReach || distanceSq(p.x, p.y) >= POINTER_REACH_SQ || villager.get() == _tappedOrOverGPC ||
            !currentWord())
            continue;
        // Remembered before judging, so that standing on the same villager does not judge it again
        // on the next frame.
        _tappedOrOverGPC = villager.get();
        const std::optional<bool> right = judge(*villager);
        // No verdict means neither a catch nor a mistake.
        if (!right) continue;
        if (*right) {
            capture(*villager);
        } else {
            // reset only schedules the return of the villagers, at the end of its cutscene, so the
            // state set after it blocks catches in the meantime.
            reset();
            Audio::jump();
            set_state(STATE_WRONG);
        }
    }
    if (state == STATE_WRONG || get_cutscenePlaying()) return;
    for (const Ref<GPCObject>& villager : _gpcObjects)
        if (villager->state == GPCObject::STATE_RESTING && villager->get_timeInCurrentState() > REST_TIME)
            moveToNextStopPosition(*villager);
}

}  // namespace kqcore::games::beach
