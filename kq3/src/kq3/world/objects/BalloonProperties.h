// A balloon placed in a room: the word or the picture its capsule shows (the picture wins).
#pragma once

#include "kqcore/world/missions/SimpleMissionProperties.h"

namespace kq3::world::objects {

class BalloonProperties : public kqcore::world::missions::SimpleMissionProperties {
public:
    static constexpr const char* kClassName = "kq3.world.objects.BalloonProperties";

    qorkit::Ref<kqcore::phonics::WordData> image;
    qorkit::Ref<kqcore::phonics::WordData> word;

    BalloonProperties();
    ~BalloonProperties() override;
    void unarchive(const qorkit::Dynamic& data) override;
};

}  // namespace kq3::world::objects
