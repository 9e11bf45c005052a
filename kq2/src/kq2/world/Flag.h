// A flag decoration placed by a journey's map; it stands on the anchor point its picture defines.
#pragma once

#include "kqcore/world/WorldObject.h"

namespace kq2::world {

class Flag : public kqcore::world::WorldObject {
public:
    static constexpr const char* kClassName = "kq2.world.Flag";

    Flag();
    ~Flag() override;
    using WorldObject::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;
};

}  // namespace kq2::world
