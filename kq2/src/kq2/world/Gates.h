// A village's gates, placed by its map: a bar 450 points wide that the monster cannot pass while
// the gates are collidable. The story scripts open them (not collidable) and close them again.
#pragma once

#include "kqcore/world/WorldObject.h"

namespace kq2::world {

class Gates : public kqcore::world::WorldObject {
public:
    static constexpr const char* kClassName = "kq2.world.Gates";
    static constexpr double HALF_WIDTH = 225;
    static constexpr double HALF_DEPTH = 10;

    Gates();
    ~Gates() override;
    using WorldObject::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;
};

}  // namespace kq2::world
