// The super-jump game's level-data settings: background colour, meteors per catch and whether the
// intro is the long one.
#pragma once

#include "kqcore/minigame/AdventureProperties.h"

namespace kqcore::games::superjump {

class SuperJumpProperties : public minigame::AdventureProperties {
public:
    static constexpr const char* kClassName = "kqcore.games.superjump.SuperJumpProperties";

    int backgroundColor = 0x00BE85;
    bool longIntro = false;
    int objectCount = 3;

    void unarchive(const qorkit::Dynamic& data) override;
};

}  // namespace kqcore::games::superjump
