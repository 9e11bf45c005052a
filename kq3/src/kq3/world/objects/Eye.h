// An eye of the octopus planet's scenery: ten times a second its pupil turns towards the view's
// centre, while the view is within 500 points of it on both axes.
#pragma once

#include "kqcore/world/WorldObject.h"

namespace kq3::world::objects {

class Eye : public kqcore::world::WorldObject {
public:
    static constexpr const char* kClassName = "kq3.world.objects.Eye";
    static constexpr const char* IMAGE = "kq3/assets/images/world/octopus/eye.png";

    Eye();
    ~Eye() override;
    using WorldObject::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;
    void added() override;
    void look();
};

}  // namespace kq3::world::objects
