// Ms Jumble as level data may place her on her own: the match-game character with her graphic
// standing on its bottom centre. Outside a match game no check is installed and she takes nothing.
#pragma once

#include "kq3/world/critters/WordGameCharacter.h"

namespace kq3::world::critters {

class MsJumble : public WordGameCharacter {
public:
    static constexpr const char* kClassName = "kq3.world.critters.MsJumble";

    MsJumble();
    ~MsJumble() override;
    using WordGameCharacter::init;
    void init() override { _show(std::string(MS_JUMBLE)); }
};

}  // namespace kq3::world::critters
