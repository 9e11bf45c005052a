/*
 * Builds a planet's world from a map, a theme, a save and an optional start position, then keeps
 * the HUD's notification in step with the room the monster is in. Each update finds the nearest
 * Room and, when it differs from the last one, shows that room's task or falls back to the
 * planet's. A task given by a balloon gate is held back until FindablesFraming can bring the
 * balloons into view. Missions fold the notification away as they start, and a SpellbookEnd
 * mission marks the planet completed.
 */
#include "kq3/world/GameWorld.h"

#include "kq3/KQ3Chapter.h"
#include "kq3/world/FindablesFraming.h"
#include "kq3/world/Room.h"
#include "kq3/world/doors/ObjectDoor.h"
#include "kq3/world/missions/SpellbookEnd.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/map/MapData.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/QORGroup.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/runtime/ClassRegistry.h"

#include <cmath>

namespace kq3::world {

using qorkit::Dynamic;
using qorkit::Ref;

namespace {

// Arguments in order: the map, the theme, the save, the start position; each taken only when it is
// of its kind, so a chapter may leave out the start position.
Ref<qorkit::RefCounted> makeFromArguments(const std::vector<Dynamic>& a) {
    // An index past the end gives an empty Dynamic, so with three arguments the start position
    // simply stays unset.
    auto at = [&](std::size_t i) { return i < a.size() ? a[i] : Dynamic(); };
    Ref<kqcore::world::map::MapData> map = at(0).isRef() ? at(0).asRef<kqcore::world::map::MapData>() : nullptr;
    std::string theme = at(1).isString() ? at(1).asString() : std::string();
    Ref<kqcore::session::Save> save = at(2).isRef() ? at(2).asRef<kqcore::session::Save>() : nullptr;
    std::optional<qorkit::geom::QORVector2D> start;
    if (at(3).isRef())
        if (Ref<qorkit::geom::QORVector2D> p = at(3).asRef<qorkit::geom::QORVector2D>()) start = *p;
    return Ref<qorkit::RefCounted>(qorkit::make<GameWorld>(map, theme, save, start));
}

}  // namespace

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<GameWorld>(GameWorld::kClassName, "kqcore.world.missions.MissionWorld")
                          .argsFactory(makeFromArguments));

GameWorld::GameWorld() = default;
GameWorld::~GameWorld() = default;

void GameWorld::init(const Ref<kqcore::world::map::MapData>& map, const std::string& theme,
                     const Ref<kqcore::session::Save>& save, const std::optional<qorkit::geom::QORVector2D>& startPosition) {
    MissionWorld::init(save);
    setViewportToFitScreen();
    _addTrickiesToInventory = true;
    ui->addNotification(qorkit::assets::QORAssets::getGraphic(std::string(SAGE_PORTRAIT)));
    qorkit::Ref<FindablesFraming> framing = qorkit::make<FindablesFraming>(this);
    // _taskInView uses this pointer without a null check, so init must have run before a gate with
    // balloons is asked about.
    _framing = framing.get();
    add(framing.get());
    isAdvancedPlayer = KQ3Chapter::isAdvancedPlayer(save.get());
    // True from the first completion on; without a save it is false.
    isSandbox = save && save->completionCount > 0;
    useQORCollision = true;
    // The map goes in last, when the framing component and the flags above are already in place.
    if (map) setData(map, atlasPathForTheme(theme), startPosition);
}

void GameWorld::missionActivated(kqcore::world::missions::Mission* mission) {
    MissionWorld::missionActivated(mission);
    ui->hideNotification();
}

void GameWorld::missionCompleted(kqcore::world::missions::Mission* mission) {
    MissionWorld::missionCompleted(mission);
    if (dynamic_cast<missions::SpellbookEnd*>(mission)) completed();
}

void GameWorld::completed() {
    // Set before the base call, so whatever that call sets off already finds the planet marked
    // complete.
    planetCompleted = true;
    MissionWorld::completed();
}

void GameWorld::update(double dt) {
    MissionWorld::update(dt);
    kqcore::monster::Monster* monster = get_monster();
    if (!monster || !ui) return;
    const Room* room = _roomAt(monster->get_position());
    if (room == _monsterRoom) {
        // While the monster stays in a room, only a waiting task is looked at. It is read afresh,
        // as its gate may have opened meanwhile; if no task is left, the text already showing
        // stays.
        if (_taskWaits && room && _taskInView(*room)) {
            _taskWaits = false;
            if (std::optional<std::string> task = room->task()) ui->setNotification(task);
        }
        return;
    }
    // Going from no room to a first one only records it, leaving the notification as it stands.
    // Only a later move, say from room A to room B, changes the text.
    const bool landing = _monsterRoom == nullptr;
    _monsterRoom = room;
    _taskWaits = false;
    if (landing || !room) return;
    std::optional<std::string> task = room->task();
    if (task && !_taskInView(*room)) {
        _taskWaits = true;
        // Emptied so that the planet's task steps in below while this one waits.
        task.reset();
    }
    if (!task) task = planetTask;
    ui->setNotification(task);
    // Only a hint that is up changes before the child's eyes: one that a mission folded away stays
    // away, holding the new text for whoever shows it next.
    if (!task && ui->get_notificationShown()) ui->hideNotification();
}

const Room* GameWorld::_roomAt(const qorkit::geom::QORVector2D& point) const {
    // Ties keep the room listed first, as the test is strict: with rooms at x 0 and 1000, a point
    // at 450 picks the first (450 against 550), and a point at 500 picks whichever is listed
    // earlier. Null comes back only when the world holds no room.
    const Room* nearest = nullptr;
    double best = 0;
    for (const Ref<qorkit::QORObject>& o : *_worldObjects)
        if (const auto* room = dynamic_cast<const Room*>(o.get())) {
            const double d = std::hypot(room->get_position().x - point.x, room->get_position().y - point.y);
            if (!nearest || d < best) {
                nearest = room;
                best = d;
            }
        }
    return nearest;
}

bool GameWorld::_taskInView(const Room& room) {
    // The tests run in this order so that the balloons are dereferenced only when there is a gate
    // that has them.
    const doors::ObjectDoor* gate = room.taskGate();
    // A press holds the view, so the balloons come into it only as the press lifts.
    return !gate || !gate->_objects || (!qorkit::input::QORInput::pointer()->get_down() && _framing->canFrameWith(*gate->_objects));
}

std::string GameWorld::atlasPathForTheme(const std::string& theme) { return "kq3/assets/images/world/" + theme + "/sheet.json"; }

}  // namespace kq3::world
