// A magic gate opened by words. A balloon gate floats its own row of word balloons: the monster
// arriving is held, narration explains, and the child taps the balloons in the order of the gate's
// sequence (a wrong tap resets the row). A delivery gate owns none: the monster must carry in a
// balloon showing a required word; without one the gate reminds the child and lets it go.
#pragma once

#include "kq3/world/doors/Door.h"
#include "kq3/world/objects/IBalloonDelegate.h"

#include <vector>

namespace kqcore::phonics {
class WordData;
}
namespace kqcore::world::missions {
class MissionWorld;
}
namespace qorkit {
class QORScript;
}

namespace kq3::world::doors {

class ObjectDoorProperties;

class ObjectDoor : public Door, public objects::IBalloonDelegate {
public:
    // How far above the gate the balloons' strings end: the balloons, 230 points tall, then stay on
    // the screen of a room centred on it.
    static constexpr double BALLOON_RISE = 60;
    static constexpr const char* kClassName = "kq3.world.doors.ObjectDoor";
    static constexpr const char* NARRATION = "kq3/assets/audio/narration/";
    static constexpr const char* POKE = "kq3/assets/audio/sfx/sfx_poke.wav";

    std::vector<qorkit::Ref<kqcore::phonics::WordData>> requirements;
    bool orderedRequirements = false;
    int _orderedIndex = 0;
    qorkit::Ref<ObjectDoorProperties> _doorProperties;
    std::optional<std::vector<qorkit::Ref<objects::Balloon>>> _objects;
    bool _ownsBalloons = false;
    qorkit::Ref<qorkit::QORScript> _reminder;
    qorkit::Ref<qorkit::QORScript> _fail;
    kqcore::world::missions::MissionWorld* _delegate = nullptr;  // the world the gate stands in
    kqcore::monster::Monster* _monster = nullptr;

    ObjectDoor();
    ~ObjectDoor() override;
    using Door::init;
    virtual void init(const qorkit::Ref<kqcore::world::WorldObjectData>& data,
                      const qorkit::Ref<ObjectDoorProperties>& properties);

    const std::vector<qorkit::Ref<kqcore::phonics::WordData>>* set_requirements(
        const std::vector<qorkit::Ref<kqcore::phonics::WordData>>* value);

    void added() override;
    void removed() override;
    void monsterEnteredRadius(kqcore::monster::Monster* monster) override;
    void tappedBalloon(objects::Balloon* balloon, kqcore::monster::Monster* monster) override;
    void pickedUpBalloon(objects::Balloon*) override {}

    void correct(kqcore::monster::Monster* monster);
    void incorrect();
    void complete();
    bool isRequirementMet(kqcore::monster::Monster* monster, const kqcore::phonics::WordData* record) const;

private:
    void _buildScripts();
    void _hideNotification();
    void _setMonsterControlled(bool userControlled);
    const kqcore::phonics::WordData* _nextRequirement() const;
};

}  // namespace kq3::world::doors
