// A planet's story opening: the sage pops up with the message, the prince flies in and freezes the
// planet's inhabitants (the objects named "pook") one by one, the sage sends the child to find the
// spellbook and leaves, and the HUD shows the room's task, which completes it (the narrator's last
// words play on with the child free). Each view it moves the camera to holds what it shows in the
// part of the screen the HUD leaves clear. Completes at once for an advanced player, in the sandbox,
// or on a planet without inhabitants; never gives treasure.
#pragma once

#include "kqcore/world/missions/Mission.h"

namespace kq3::world::missions {

class IntroProperties;

class PlanetIntro : public kqcore::world::missions::Mission {
public:
    static constexpr const char* kClassName = "kq3.world.missions.PlanetIntro";
    static constexpr const char* NARRATION = "kq3/assets/audio/narration/";

    qorkit::Ref<IntroProperties> _introProperties;

    PlanetIntro();
    ~PlanetIntro() override;

    void setProperties(const qorkit::Dynamic& properties) override;
    void activate(kqcore::monster::Monster* monster) override;
    void completed() override;
    void playIntro();
};

}  // namespace kq3::world::missions
