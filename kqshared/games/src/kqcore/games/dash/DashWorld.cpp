/*
 * Builds and runs the scene of a caged villager ringed by pads, with a monster, a duck, a tiled
 * background and scattered details. init creates the objects, puts them in member lists and ends
 * by entering the arrival state. The other methods work on those lists: they move tiles and
 * details, open the cage as the round's count rises, cycle the flashes and let the monster eat
 * treats. Details and treats are hidden by setting alpha to 0 and stay in their lists, so alpha
 * also serves as their state. init has to run first, since the helpers dereference the cage,
 * flashes and monster it makes.
 */
#include "kqcore/games/dash/DashWorld.h"

#include "kqcore/Audio.h"
#include "kqcore/minigame/AdventureLearningGoals.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/games/dash/DashProperties.h"
#include "kqcore/games/dash/Pad.h"
#include "kqcore/games/utils/MingameUtils.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/MonsterController.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/WorldObject.h"
#include "nme/media/Sound.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/IAnimatable.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"

#include <cmath>
#include <limits>

namespace kqcore::games::dash {

using qorkit::QORObject;
using qorkit::Ref;
using qorkit::assets::QORAssets;
using utils::MingameUtils;
using world::WorldObject;

namespace {

// The record is also reachable by name through the registry; the lambda calls DATA() only when
// invoked, so registering does not build it.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<DashWorld>(DashWorld::kClassName, AdventureWorldBase::kClassName)
                          .argsFactory()
                          .staticMethod("DATA", [](const std::vector<qorkit::Dynamic>&) {
                              return qorkit::Dynamic(DashWorld::DATA());
                          }));

// Position for objects that exist but have no place in the scene yet: flashes until first used,
// details until they are laid out.
constexpr double kParked = -std::numeric_limits<double>::infinity();
constexpr double kTileDepth = -20000000;

// Copies the references, not the objects, so moving or hiding an entry of the result changes the
// object in the original list too.
template <class T>
MingameUtils::Objects asObjects(const std::vector<Ref<T>>& list) {
    return MingameUtils::Objects(list.begin(), list.end());
}

}  // namespace

// The record is built on the first call and shared by later ones. It carries the world and
// property classes as names, which have to match the registered ones.
const Ref<minigame::GameData>& DashWorld::DATA() {
    static const Ref<minigame::GameData> data = qorkit::make<minigame::GameData>("dash", kClassName, std::optional<std::string>(DashProperties::kClassName),
                                                             std::optional<std::string>(ICON));
    return data;
}

DashWorld::DashWorld() = default;
DashWorld::~DashWorld() = default;

void DashWorld::init(const Ref<session::Save>& save, const Ref<minigame::AdventureLearningGoals>& goals,
                     const Ref<minigame::AdventureProperties>& properties) {
    // Passes the theme member as it stands, so a value set before init decides the theme.
    init(save, goals, properties, theme);
}

void DashWorld::init(const Ref<session::Save>& save, const Ref<minigame::AdventureLearningGoals>& goals,
                     const Ref<minigame::AdventureProperties>& properties, const std::string& themeName) {
    quackSFX = QORAssets::getSound(std::string(QUACK));
    AdventureWorldBase::init(save, goals, properties);
    // Assigned after the base init, which therefore still sees the previous value. In the
    // three-argument path themeName refers to this same member and the assignment changes nothing.
    theme = themeName;
    playMusic(MUSIC);
    setViewportToFitScreen();

    _gfxLibrary = QORAssets::getLibrary(LIBRARY);
    ui->set_progress(0);
    name = "rootWorld";
    _onlyUseTargetAsGoal = goals && goals->onlyUseTargetAsGoal;
    // Read after the viewport has been fitted to the screen; the layout below is centred on these
    // sizes.
    const double w = camera->viewportWidth, h = camera->viewportHeight;
    const double cx = w / 2, cy = h / 2;

    for (int i = 0; i < 4; ++i) {
        Ref<QORObject> tile = createBackground();
        tile->setPosition(cx, cy);
        tile->setScale(3.5, 2);
        add(tile.get());
        tile->name = "backgroundTile";
        bgTiles.push_back(tile);
    }

    // One flash per pad, made up front and reused by magicFlashOnObject. PAD_COUNT must be at
    // least 1, because front() is taken below.
    for (int i = 0; i < PAD_COUNT; ++i) {
        auto flash = qorkit::make<QORObject>(QORAssets::getGraphic(std::string(MAGIC_EFFECT), "level_cache"));
        flash->setPosition(kParked, kParked);
        add(flash.get());
        flash->name = "flash";
        _flashFx.push_back(flash);
    }
    _currentFlash = _flashFx.front().get();

    _monster = qorkit::make<monster::Monster>(save ? save->monster : nullptr);
    _monster->set_facing(4);
    _monsterController = qorkit::make<world::MonsterController>(_monster);
    add(_monster.get());
    _monster->setPosition(cx, cy - 2000);
    _cameraController = qorkit::make<world::CameraController>(camera.get());

    const double villagerX[] = {cx, cx + VILLAGER_OFFSET_X, cx + VILLAGER_OFFSET_X};
    const double villagerY[] = {cy, cy, cy - VILLAGER_OFFSET_Y};
    for (int i = 0; i < numVillagers; ++i) {
        auto villager = qorkit::make<WorldObject>(QORAssets::getGraphic(std::string(VILLAGER)));
        _villagers.push_back(villager);
        add(villager.get());
        if (villager->visual) villager->visual->setAnchor(0.4, 1.0);
        // A little smaller than on the beach: she stands in a cage low enough to clear the ring of pads.
        villager->setScale(VILLAGER_SCALE);
        // Three slots, reused in turn: a fourth villager would stand on the first one's spot.
        villager->setPosition(villagerX[i % 3], villagerY[i % 3]);
    }
    // The duck, cage, pads and camera target are placed from this villager, so at least one must
    // have been created above.
    WorldObject& first = currentVillager();
    const double vx = first.get_position().x, vy = first.get_position().y;

    _evilDuck = qorkit::make<WorldObject>(QORAssets::getGraphic(std::string(DUCK)));
    add(_evilDuck.get());
    _evilDuck->setPosition(vx + 80, vy + 20);
    if (_evilDuck->visual) _evilDuck->visual->play("graze");

    _cageBack = qorkit::make<WorldObject>(_gfxLibrary ? _gfxLibrary->getGraphic(std::string(SYMBOL_PREFIX) + "cageBack") : nullptr);
    add(_cageBack.get());
    // The halves lie one unit either side of the villager in y, which puts her between back and
    // front.
    _cageBack->setPosition(vx, vy - 1);
    _cageBack->setScale(sizeFix, sizeFix);
    _cageFront = qorkit::make<WorldObject>(_gfxLibrary ? _gfxLibrary->getGraphic(std::string(SYMBOL_PREFIX) + "cageFront") : nullptr);
    add(_cageFront.get());
    _cageFront->setPosition(vx, vy + 1);
    _cageFront->setScale(sizeFix, sizeFix);
    for (WorldObject* half : {_cageBack.get(), _cageFront.get()})
        if (half->visual) half->visual->setAnchorDefault();
    // Has to come before the pads are made, as each is given _platforms. As a child of the cage
    // back, the base is positioned relative to it.
    if (platformsUsed) {
        Ref<QORObject> platform = makePlatformPart("platformBase", theme);
        _platforms.push_back(platform);
        _cageBack->addObject(platform.get());
    }

    bgDetailFiles = getbgDetailfiles();
    // Forty details round the villager, twenty along the path; a theme without details has none.
    for (WorldObjects* list : {&_puzzleAreaDetails, &_travelAreaDetails}) {
        const int count = list == &_puzzleAreaDetails ? 40 : 20;
        for (int i = 0; i < count && !bgDetailFiles.empty(); ++i) {
            // Scales a random fraction to an index: with 5 names, 0.75 gives floor(3.75) = 3. The
            // loop condition has already ruled out an empty list.
            const auto pick = static_cast<std::size_t>(
                std::floor(qorkit::Random::current().next() * static_cast<double>(bgDetailFiles.size())));
            auto detail = qorkit::make<WorldObject>(
                _gfxLibrary ? _gfxLibrary->getGraphic(SYMBOL_PREFIX + bgDetailFiles[pick]) : nullptr);
            add(detail.get());
            list->push_back(detail);
            detail->name = "detail";
        }
    }
    for (const WorldObjects* list : {&_puzzleAreaDetails, &_travelAreaDetails})
        for (const Ref<WorldObject>& detail : *list) detail->setPosition(kParked, kParked);

    correctPadMinimum = CORRECT_PAD_MINIMUM;
    // Pads take the library by reference, so none are made without one. updateCage then gets 0
    // from the empty list and keeps the cage closed.
    for (int i = 0; i < PAD_COUNT && _gfxLibrary; ++i) {
        auto pad = qorkit::make<Pad>(platformsUsed, _platforms, *_gfxLibrary, theme);
        pad->set_zIndex(5);
        _pads.push_back(pad);
        add(pad.get());
    }
    MingameUtils::placeInCircle(asObjects(_pads), {vx, vy}, PAD_RADIUS, 0);

    _cameraController->setTarget(&first, 0.5);
    // Entered last, when everything the state may need has been created.
    set_state(STATE_ARRIVAL);
}

Ref<QORObject> DashWorld::createBackground() {
    return qorkit::make<QORObject>(QORAssets::getGraphic(std::string(BACKGROUND), "level_cache"));
}

std::vector<std::string> DashWorld::getbgDetailfiles() { return {}; }

void DashWorld::padThemeEffect(Pad&, bool, double) {}

// The index stops at the last villager: with three, 0, 1, 2 and 3 completed rounds give 0, 1, 2
// and 2. The list must not be empty.
WorldObject& DashWorld::currentVillager() const {
    const auto i = static_cast<std::size_t>(std::min(_roundsComplete, static_cast<int>(_villagers.size()) - 1));
    return *_villagers[i];
}

// Only the flower theme has its own graphics; other themes share the unsuffixed ones. A part other
// than the two named below keeps its default scale and position.
Ref<QORObject> DashWorld::makePlatformPart(const std::string& part, const std::string& themeName) {
    const std::string suffix = themeName == "flower" ? "_flower" : "";
    auto platform = qorkit::make<QORObject>(QORAssets::getGraphic(SYMBOL_PREFIX + part + suffix));
    if (platform->visual) platform->visual->setAnchorDefault();
    platform->set_zIndex(-10);
    if (part == "platform") {
        platform->setScale(1.25, 1.25);
        platform->setPosition(0, 10);
    } else if (part == "platformBase") {
        platform->setScale(1, 1);
        platform->setPosition(0, 40);
    }
    platform->name = "platform";
    return platform;
}

// Takes the flash after the last used one, wrapping round, so a flash still playing is reused only
// after the others have had a turn. The first call uses the second flash, as init marks the first
// as current. The returned object stays owned by _flashFx.
QORObject& DashWorld::magicFlashOnObject(QORObject& object, bool withSound, double dx, double dy) {
    std::size_t next = 0;
    for (std::size_t i = 0; i < _flashFx.size(); ++i)
        if (_flashFx[i].get() == _currentFlash) next = (i + 1) % _flashFx.size();
    QORObject& flash = *_flashFx[next];
    _currentFlash = &flash;
    flash.setPosition(object.get_position().x + dx, object.get_position().y + dy);
    if (flash.visual) {
        flash.visual->set_frame(0);
        // On from frame 0: the flash clip has no named animation.
        if (flash.visual->_animatable) flash.visual->_animatable->play(std::nullopt);
    }
    flash.set_zIndex(9999);
    if (withSound) qorkit::audio::QORAudio::play(Audio::magicSFX(), 0.8);
    return flash;
}

// Turns progress into a cage step: the share of correct answers times the number of pads, rounded
// down. With 7 pads and 3 answers needed, counts 1, 2 and 3 give 2, 4 and 7: open2, open4, then
// disappearing. Capping count keeps the step within the number of pads, and a round with no
// correct answers counts as step 0 to avoid dividing by zero.
void DashWorld::updateCage(int count) {
    const int f = correctInRound == 0
                      ? 0
                      : static_cast<int>(std::floor(static_cast<double>(std::min(count, correctInRound)) /
                                                    correctInRound * static_cast<double>(_pads.size())));
    qorkit::display::QORVisual* front = _cageFront->visual;
    qorkit::display::QORVisual* back = _cageBack->visual;
    if (!front || !back) return;
    if (f == 0) {
        front->play("closed");
        // The back half is left alone if already closed; steps 1 to 6 animate only the front.
        if (back->get_currentAnimation() != std::optional<std::string>("closed")) back->play("closed");
    } else if (f >= 1 && f <= 6) {
        front->play("open" + std::to_string(f));
    } else if (f == 7) {
        front->play("disappearing");
        back->play("disappearing");
    } else {
        front->play("closed");
    }
}

// Hides members of the first list only. skipSelf is for comparing a list with itself, where each
// object would otherwise overlap itself and vanish.
void DashWorld::hideOverlapping(const WorldObjects& as, const Objects& bs, bool skipSelf) {
    MingameUtils::isAInAreaOfB(asObjects(as), bs, [skipSelf](QORObject* a, QORObject* b, bool overlapping) {
        if (overlapping && (!skipSelf || a != b)) a->set_alpha(0);
    });
}

// Alpha 0 marks a detail hidden by an overlap, so it is skipped. The rest drop to 0 and fade up,
// which is why this must follow the overlap checks.
void DashWorld::fadeInVisibleDetails() {
    for (const Ref<WorldObject>& detail : _puzzleAreaDetails) {
        if (detail->get_alpha() == 0) continue;
        detail->set_alpha(0);
        qorkit::QORObjectAnim(detail->animate(0.5)).alpha(1).end();
    }
}

// Scatters the details over 1600 by 600 units centred on the camera: at (1000, 500) that spans x
// 200 to 1800 and y 200 to 800. The camera, pads and platforms should already be in place, since
// the overlap checks use their current positions.
void DashWorld::placePuzzleAreaDetails() {
    const qorkit::geom::QORVector2D& c = camera->get_position();
    MingameUtils::placeInArea(asObjects(_puzzleAreaDetails), {c.x - 800, c.y - 300}, {c.x + 800, c.y + 300});
    hideOverlapping(_puzzleAreaDetails, asObjects(_pads), false);
    hideOverlapping(_puzzleAreaDetails, asObjects(_puzzleAreaDetails), true);
    hideOverlapping(_puzzleAreaDetails, _platforms, false);
    hideOverlapping(_puzzleAreaDetails, asObjects(_travelAreaDetails), false);
    fadeInVisibleDetails();
}

// Lays the tiles in a row from (x, y): with direction (1, 0) they sit 0, 1, 2 and 3 tile widths
// along. The depth is far below the other z-indexes set here, such as -10 for platforms.
void DashWorld::updateBG(double x, double y, double dirX, double dirY) {
    for (std::size_t i = 0; i < bgTiles.size(); ++i) {
        const double k = static_cast<double>(i);
        bgTiles[i]->setPosition(x + k * TILE_WIDTH * dirX, y + k * TILE_HEIGHT * dirY);
        bgTiles[i]->set_zIndex(static_cast<int>(kTileDepth));
    }
}

// Returns null, with nothing added, if the data yields no object. Otherwise the treat joins
// _treats, the list eatCheck scans.
Ref<WorldObject> DashWorld::spawnObject(const Ref<world::WorldObjectData>& data, double x, double y) {
    Ref<WorldObject> treat = WorldObject::create_kqcore_world_WorldObject(data);
    if (!treat) return nullptr;
    treat->setPosition(x, y);
    add(treat.get());
    _treats.push_back(treat);
    return treat;
}

void DashWorld::eatCheck() {
    const qorkit::geom::QORVector2D& at = _monster->get_position();
    for (const Ref<WorldObject>& treat : _treats) {
        // Skips eaten treats, and any that are partly transparent, so each is chomped once.
        if (treat->get_alpha() != 1) continue;
        const double dx = at.x - treat->get_position().x, dy = at.y - treat->get_position().y;
        // Compares squared distances, which saves a square root; a treat exactly at the limit is
        // not eaten.
        if (dx * dx + dy * dy >= EAT_DISTANCE_SQ) continue;
        Audio::chomp();
        treat->set_alpha(0);
    }
}

}  // namespace kqcore::games::dash
