// What a mission needs of the world that hosts it: the area and player flags it reads, the pointer
// in world coordinates, and the reports of its activation, start and completion; a mission that
// starts a minigame hands the instance record over through it.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <optional>
#include <string>

namespace qorkit::geom {
class QORVector2D;
}
namespace kqcore::minigame {
class GameInstanceProperties;
}  // namespace kqcore::minigame

namespace kqcore::world::missions {

class Mission;

class IMissionDelegate {
public:
    virtual ~IMissionDelegate() = default;
    virtual const std::optional<std::string>& get_areaId() const = 0;
    virtual bool get_isAdvancedPlayer() const = 0;
    virtual bool get_isSandbox() const = 0;
    virtual const qorkit::geom::QORVector2D& get_worldInputPosition() const = 0;
    virtual void missionActivated(Mission* mission) = 0;
    virtual void missionStarted(Mission* mission) = 0;
    virtual void missionCompleted(Mission* mission) = 0;
    virtual void transitionToAdventure(const qorkit::Ref<minigame::GameInstanceProperties>& instance) = 0;
};

}  // namespace kqcore::world::missions
