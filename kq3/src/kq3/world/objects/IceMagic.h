// The ice spell the prince casts on an inhabitant ("flash").
#pragma once

#include "kqcore/world/WorldObject.h"

namespace kq3::world::objects {

class IceMagic : public kqcore::world::WorldObject {
public:
    static constexpr const char* kClassName = "kq3.world.objects.IceMagic";
    static constexpr const char* CLIP = "kq3.objects.icemagic";

    IceMagic();
    ~IceMagic() override;
    using WorldObject::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;
};

}  // namespace kq3::world::objects
