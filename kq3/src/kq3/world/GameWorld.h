// A planet of the third edition: one continuous mission world built from the planet's map with its
// theme's atlas. Its rooms build their gates and missions; the HUD's notification capsule shows the
// sage and carries the gates' messages, and the camera keeps what the child is to find clear of it
// (`FindablesFraming`). Only the spellbook-end mission ends the planet.
#pragma once

#include "kqcore/world/missions/MissionWorld.h"

#include <optional>
#include <string>

namespace kqcore::world::map {
class MapData;
}

namespace kq3::world {

class FindablesFraming;
class Room;

class GameWorld : public kqcore::world::missions::MissionWorld {
public:
    static constexpr const char* kClassName = "kq3.world.GameWorld";
    static constexpr const char* SAGE_PORTRAIT = "kq3/assets/images/world/cast/sage.png";

    // Set only by the spellbook end: a planet left by the back button is not complete, and the chapter
    // must keep the save's progress as it was.
    bool planetCompleted = false;
    // The planet's own task, told by its intro: what the notification says in a room that asks
    // nothing of its own.
    std::optional<std::string> planetTask;

    GameWorld();
    ~GameWorld() override;
    using MissionWorld::init;
    void init(const qorkit::Ref<kqcore::world::map::MapData>& map, const std::string& theme,
              const qorkit::Ref<kqcore::session::Save>& save,
              const std::optional<qorkit::geom::QORVector2D>& startPosition = std::nullopt);

    // The HUD's notification folds away while a mission is played: its panel covers the bottom of the
    // view, where marbles, meteors and turtles lie. Missions with a message of their own show it again.
    void missionActivated(kqcore::world::missions::Mission* mission) override;
    void missionCompleted(kqcore::world::missions::Mission* mission) override;
    void completed() override;
    // A room's hint leaves with the room: the monster come into another room, the notification tells
    // that room's task, or the planet's, or folds away when there is neither. A balloon gate's note
    // waits, the planet's task told meanwhile, until the view can show the gate's balloons with what
    // else the child needs, and no press holds it: she is not told to tap what she cannot see.
    void update(double dt) override;

    static std::string atlasPathForTheme(const std::string& theme);

private:
    const Room* _monsterRoom = nullptr;  // compared only, never dereferenced
    bool _taskWaits = false;             // the monster's room's task waits for its gate's balloons
    FindablesFraming* _framing = nullptr;  // one of the world's components

    // The room whose middle lies nearest to the point: rooms sit side by side on the map.
    const Room* _roomAt(const qorkit::geom::QORVector2D& point) const;
    // The balloons of the gate that gives the room's task can be framed now (true for a gate of none).
    bool _taskInView(const Room& room);
};

}  // namespace kq3::world
