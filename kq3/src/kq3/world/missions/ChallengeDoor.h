// The challenge of a magic gate: reached, the camera zooms out, picture balloons appear on a half
// ring below the gate, the gate's message goes into the HUD's notification panel and, the first
// time in a run of the application, the narrator explains that the right balloons open the gate.
// Then the mission completes (without treasure) and the balloons can be caught like any other.
// The mission shows the gate's key, standing on its foot; the monster is walked onto the magic
// circle in front of it.
#pragma once

#include "kq3/world/objects/IBalloonDelegate.h"
#include "kqcore/world/missions/Mission.h"

#include <optional>
#include <vector>

namespace kq3::world::objects {
class Balloon;
}

namespace kq3::world::missions {

class ChallengeDoor : public kqcore::world::missions::Mission, public objects::IBalloonDelegate {
public:
    static constexpr const char* kClassName = "kq3.world.missions.ChallengeDoor";
    static constexpr int MAXIMUM_INTRO_PLAYS = 1;
    static constexpr double ZOOM = 0.8;
    // How far in front of the key's foot the monster stops: enough to be drawn over the key, and no
    // further towards the balloon set out straight below it.
    static constexpr double IN_FRONT_OF_THE_KEY = 10;
    static constexpr const char* NARRATION = "kq3/assets/audio/narration/";

    // How many challenge doors have been activated in this run.
    static int& playCount();

    std::optional<std::vector<qorkit::Ref<objects::Balloon>>> _objects;

    ChallengeDoor();
    ~ChallengeDoor() override;

    void activate(kqcore::monster::Monster* monster) override;
    void completed() override;
    void tappedBalloon(objects::Balloon*, kqcore::monster::Monster*) override {}
    void pickedUpBalloon(objects::Balloon*) override {}
};

}  // namespace kq3::world::missions
