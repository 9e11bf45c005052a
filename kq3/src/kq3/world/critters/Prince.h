// The goblin prince, the story's villain: an animated character ("zap" freezes pooks). A second
// instance plays the goblin princess. Its laugh is also played on its own by the galaxy's scenes.
#pragma once

#include "kqcore/world/WorldObject.h"

namespace kq3::world::critters {

class Prince : public kqcore::world::WorldObject {
public:
    static constexpr const char* CLIP = "kq3.characters.prince";
    static constexpr const char* LAUGH = "kq3/assets/audio/narration/prince_Laugh.wav";

    Prince();
    ~Prince() override;
    using WorldObject::init;
    void init() override;
    static void laugh();
};

}  // namespace kq3::world::critters
