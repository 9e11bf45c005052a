// One player's save in one edition of the game. Only what the session layer uses of it lives here
// so far: the owning player and the game-clock time of the last store.
#pragma once

#include "qorkit/runtime/Ref.h"

namespace kqcore::session {

class PlayerData;

class Save : public qorkit::RefCounted {
public:
    // Stamps the save with the game clock; returns the save.
    Save& saved();

    // The owning player (an up-link: the player owns its saves).
    PlayerData* player = nullptr;
    double lastSavedAt = 0;
};

}  // namespace kqcore::session
