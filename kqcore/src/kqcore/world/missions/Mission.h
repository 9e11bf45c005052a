// An activity standing in a map world as a world object. Activated (by the monster entering its zone
// or directly), it takes the monster from the player, walks it to its start position and starts; at
// the end it gives the monster back, reports to its hosting world and lets it drop a treasure chest.
// Also the helpers missions share: the monster lock, walks, slots on a half ring, the end ceremony.
// A mission placed where no hosting world reports for it skips every report and lock.
#pragma once

#include "kqcore/world/WorldObject.h"
#include "qorkit/runtime/Func.h"

#include <optional>
#include <string>
#include <vector>

namespace kqcore::data {
class BaseData;
}
namespace kqcore::world {
class MonsterController;
}

namespace kqcore::world::missions {

class IMissionDelegate;
class SimpleMissionProperties;

class Mission : public WorldObject {
public:
    static constexpr const char* kClassName = "kqcore.world.missions.Mission";
    static constexpr double END_CEREMONY_DURATION = 1.2;
    static constexpr int IDLE = 0, ACTIVATED = 1, STARTED = 2, COMPLETE = 3;

    std::optional<std::string> type;
    IMissionDelegate* _delegate = nullptr;  // the hosting world
    qorkit::Ref<monster::Monster> _monster;
    int _missionState = IDLE;
    std::optional<qorkit::geom::QORVector2D> _monsterStartPosition{qorkit::geom::QORVector2D(0, 0)};
    qorkit::Ref<SimpleMissionProperties> _properties;
    bool _monsterInPosition = false;
    int _objectRadiusFromPlayer = 220;
    bool givesTreasure = true;
    std::optional<std::vector<qorkit::Ref<data::BaseData>>> bonusTreasure;
    qorkit::Func<void(Mission*)> onComplete;
    Zone* _zone = nullptr;  // held by the map world's zone manager
    bool interactionLock = false;

    Mission();
    ~Mission() override;

    bool get_complete() const { return _missionState == COMPLETE; }
    bool get_monsterLocked() const;
    bool get_isAdvancedPlayer() const;
    bool get_isSandbox() const;

    qorkit::QORWorld* set_world(qorkit::QORWorld* world) override;
    void removed() override;
    void setProperties(const qorkit::Dynamic& properties) override;
    void activate(monster::Monster* monster) override;
    void monsterEnteredZone(monster::Monster* monster, Zone* zone) override;
    void enteredZone(Zone* zone) override;
    virtual void monsterArrivedAtStartPosition(monster::Monster* monster);
    virtual void start();
    virtual qorkit::Ref<qorkit::geom::QORVector2D> getTreasureDropLocation();
    virtual void completed();
    virtual void win(qorkit::QORObject*) {}
    virtual void fail(qorkit::QORObject*) {}

    void lockMonster() { setMonsterUserControlled(false); }
    void unlockMonster() { setMonsterUserControlled(true); }
    void setMonsterUserControlled(bool flag);
    void walkMonsterTo(const qorkit::geom::QORVector2D& point, qorkit::Func<void(monster::Monster*)> callback = nullptr);
    void endCeremony();
    void positionObjectInSlotWithIndex(qorkit::QORObject* object, int slots = 1, int index = 0, bool relative = false,
                                       double angleOffset = 0);

protected:
    MonsterController* _controller() const;
};

}  // namespace kqcore::world::missions
