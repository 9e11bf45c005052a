/*
 * Shows the islands with their kings and plays one of three sequences over them: the ship coming
 * down, the monster walking to another king, or the ship leaving. init must come first, since it
 * makes the monster, ship and kings that the sequences move. The ship is only prepared there and
 * joins the world in the two sequences that fly it. A sequence builds its script afresh and passes
 * it to run with the caller's callback. Meanwhile update steers the camera by the monster's
 * position, until the end sequence gives it the ship as target.
 */
#include "kq1/world/IslandMap.h"

#include "kqcore/Audio.h"
#include "kqcore/Narr.h"
#include "kqcore/Utilities.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "nme/media/Sound.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORClipLayer.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/runtime/ClassRegistry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kq1::world {

// Made by name with the save as the one argument.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<IslandMap>(IslandMap::kClassName,
                                                                 kqcore::world::GameWorldBase::kClassName)
                          .argsFactory([](const std::vector<qorkit::Dynamic>& a) {
                              auto save = a.empty() ? qorkit::Ref<kqcore::session::Save>()
                                                    : a[0].asRef<kqcore::session::Save>();
                              return qorkit::Ref<qorkit::RefCounted>(qorkit::make<IslandMap>(save));
                          }));

using qorkit::QORObject;
using qorkit::Ref;
using qorkit::assets::QORAssets;

namespace {

// The name is the picture's file name without the extension, which init appends; x and y are the
// king's position on the map.
struct KingIcon {
    const char* name;
    double x, y;
};

// In island order.
constexpr std::array<KingIcon, 8> kKingIcons{{
    {"king-meadow", 178, 360},
    {"king-jungle", 401, 200},
    {"king-snow", 927, 228},
    {"king-sea", 960, 460},
    {"king-cave", 870, 655},
    {"king-desert", 485, 635},
    {"king-spaceship", 364, 458},
    {"king-moon", 662, 312},
}};

// Without a save the visuals are made with a null monster instead of reading through a null
// reference.
Ref<kqcore::monster::MonsterData> monsterOf(const Ref<kqcore::session::Save>& save) {
    return save ? save->monster : Ref<kqcore::monster::MonsterData>();
}

}  // namespace

IslandMap::IslandMap() = default;
IslandMap::~IslandMap() = default;

void IslandMap::init(const Ref<kqcore::session::Save>& save) {
    GameWorldBase::init(save);
    setViewportToFitScreen();
    set_backgroundColor(0);
    _cameraController = qorkit::make<kqcore::world::CameraController>(camera.get());
    const qorkit::geom::QORRect bounds(0, 0, 1200, 800);
    _cameraController->set_bounds(&bounds);

    auto map = qorkit::make<QORObject>(QORAssets::getGraphic(std::string(IMAGES) + "map.png"));
    if (map->visual) map->visual->set_anchor(1);
    add(map.get());

    auto walker = qorkit::make<kqcore::monster::MonsterVisual>(monsterOf(save), 4);
    _monster = qorkit::make<QORObject>(Ref<qorkit::RefCounted>(walker));
    if (_monster->visual) _monster->visual->set_anchor(6);
    walker->play(std::string("walking"));
    _monster->setScale(0.5, 0.5);

    _ship = qorkit::make<QORObject>(QORAssets::getGraphic(std::string("kq.world.objects.spaceship"), std::string("level_cache")));
    // Seats the monster in the ship by replacing the content of layer 0 in the first container
    // found. A graphic that is no clip, or has no such container, leaves the ship as it is.
    auto* clip = _ship->visual ? dynamic_cast<qorkit::display::QORClip*>(_ship->visual->asset.get()) : nullptr;
    if (clip) {
        std::vector<qorkit::display::QORClip*> seats = kqcore::Utilities::findChildClips(*clip, "kq.world.objects.MonsterContainer");
        if (!seats.empty())
            if (qorkit::display::QORClipLayer* seat = seats.front()->getLayer(0))
                seat->setContent(qorkit::make<kqcore::monster::MonsterVisual>(monsterOf(save), 6));
    }

    add(_monster.get());
    for (std::size_t i = 0; i < kKingIcons.size(); ++i) {
        const KingIcon& icon = kKingIcons[i];
        auto king = qorkit::make<QORObject>(QORAssets::getGraphic(std::string(IMAGES) + icon.name + ".png"));
        // The index is the island's position in the table; playIslandChange compares it with its
        // starting island to choose which kings to show.
        king->index = static_cast<int>(i);
        if (king->visual) {
            king->visual->set_anchor(6);
            // Kings start switched off; playIslandChange turns on those already reached and then
            // the new one.
            king->visual->set_enabled(false);
        }
        king->setPosition(icon.x, icon.y);
        _kings.push_back(king);
        add(king.get());
    }
    // The crash lands on the first island: the monster waits at its king.
    _monster->setPosition(_kings.front()->get_position().x, _kings.front()->get_position().y);
}

void IslandMap::update(double dt) {
    GameWorldBase::update(dt);
    // The position is passed on before the controller updates, so it works with this frame's
    // value. In the end sequence this is skipped, or the camera would be pulled back to the
    // monster while the ship flies off.
    if (!_runningEndSequence) _cameraController->setPosition(_monster->get_position());
    _cameraController->update(dt);
}

void IslandMap::playIslandCrash(Callback onComplete) {
    const std::string narration = kqcore::Narr::getPath(std::string(MEADOW_AUDIO) + "narr_intro_yourmonstersspaceshipspan.mp3");
    // A missing narration lasts no time: the ship lands at once and the map moves on.
    Ref<nme::media::Sound> sound = QORAssets::getSound(narration);
    // The length is in milliseconds and the script counts in seconds, so 6500 becomes 6.5.
    const double d = sound ? sound->get_length() / 1000 : 0;
    // Only the visual is switched off: the monster object keeps its position, which serves as the
    // landing point and still guides the camera.
    if (_monster->visual) _monster->visual->set_enabled(false);
    _ship->setPosition(-50, -50);
    _ship->setScale(0.3, 0.3);
    add(_ship.get());
    const qorkit::geom::QORVector2D& landing = _monster->get_position();
    auto script = qorkit::make<qorkit::QORScript>();
    // The flight lasts as long as the narration. Truncating d gives whole turns, so 6.5 seconds
    // make 6 turns (12 pi) and the ship lands at the angle it started with. After init the landing
    // point is 178, 360, the first king, and the ship shrinks from 0.3 to 0.1 on the way.
    script->playSound(narration)
        .playSound(std::string(MEADOW_AUDIO) + "sfx_goingdown.mp3")
        .targetObject(_ship)
        .animate(d)
        .position(landing.x, landing.y)
        .rotation(std::trunc(d) * 2 * std::numbers::pi)
        .scale(0.1, 0.1)
        .wait(d);
    run(script, std::move(onComplete));
}

void IslandMap::playIslandChange(int from, int to, Callback onComplete) {
    // With eight kings last is 7, so a from of -1 becomes 0 and a to of 8 becomes 7. Before init
    // the list is empty and last would be -1, which is no valid upper bound for the clamp.
    const int last = static_cast<int>(_kings.size()) - 1;
    from = std::clamp(from, 0, last);
    to = std::clamp(to, 0, last);
    // Sets both ways, so kings beyond the start are switched off again: from = 2 leaves 0, 1 and 2
    // on.
    for (const Ref<QORObject>& king : _kings)
        if (king->visual) king->visual->set_enabled(king->index <= from);
    const Ref<QORObject>& start = _kings[static_cast<std::size_t>(from)];
    const Ref<QORObject>& next = _kings[static_cast<std::size_t>(to)];
    _monster->setPosition(start->get_position().x, start->get_position().y);
    auto script = qorkit::make<qorkit::QORScript>();
    // The monster stops 10 above the king's own point: going to island 1, at 401, 200, it ends at
    // 401, 190. The later step captures a reference of its own to the king, as the local name is
    // gone by then.
    script->targetObject(_monster)
        .animate(1)
        .position(next->get_position().x, next->get_position().y - 10)
        .wait(0)
        .exec([next] {
            if (next->visual) next->visual->set_enabled(true);
            kqcore::Audio::fall();
        })
        .wait(0.5);
    run(script, std::move(onComplete));
}

void IslandMap::playEndSequence(Callback onComplete) {
    if (_monster->visual) _monster->visual->set_enabled(false);
    // Stops update from steering the camera by the monster, which from here on only marks the
    // place of departure. The flag stays set, so this sequence belongs at the end of a map's use.
    _runningEndSequence = true;
    // The repaired ship leaves from the last island.
    _monster->setPosition(_kings.back()->get_position().x, _kings.back()->get_position().y);
    // Starts at the last king, 662, 312. The move of 800 takes the ship to x = 1462, past the
    // right edge of the 1200 wide camera bounds.
    _ship->setPosition(_monster->get_position().x, _monster->get_position().y);
    _ship->setScale(0.3, 0.3);
    add(_ship.get());
    _cameraController->set_target(_ship.get());
    auto script = qorkit::make<qorkit::QORScript>();
    script->exec([] { kqcore::Audio::boom(); }).targetObject(_ship).animate(2).moveBy(800, 0).wait(2);
    run(script, std::move(onComplete));
}

}  // namespace kq1::world
