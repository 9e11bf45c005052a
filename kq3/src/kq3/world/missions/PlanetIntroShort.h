// The short planet opening: the room's task in the HUD, which completes it, and the narrator's
// instruction. Completes at once for an advanced player; never gives treasure.
#pragma once

#include "kqcore/world/missions/Mission.h"

namespace kq3::world::missions {

class IntroProperties;

class PlanetIntroShort : public kqcore::world::missions::Mission {
public:
    static constexpr const char* kClassName = "kq3.world.missions.PlanetIntroShort";

    qorkit::Ref<IntroProperties> _introProperties;

    PlanetIntroShort();
    ~PlanetIntroShort() override;

    void added() override;
    void setProperties(const qorkit::Dynamic& properties) override;
    void activate(kqcore::monster::Monster* monster) override;
    void completed() override;
};

}  // namespace kq3::world::missions
