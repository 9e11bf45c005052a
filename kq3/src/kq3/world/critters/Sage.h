// The sage, who brings the monster its task on each planet: a still picture.
#pragma once

#include "kqcore/world/WorldObject.h"

namespace kq3::world::critters {

class Sage : public kqcore::world::WorldObject {
public:
    static constexpr const char* IMAGE = "kq3/assets/images/world/cast/sage.png";

    Sage();
    ~Sage() override;
    using WorldObject::init;
    void init() override;
};

}  // namespace kq3::world::critters
