// Ms Jumble's record: "correctgpcs" are the letter sounds she wants, "gpcs" others to tell apart from
// them; one marble for each GPC of either list, mixed.
#pragma once

#include "kq3/world/missions/BaseMatchGameProperties.h"

namespace kq3::world::missions {

class JumbleProperties : public BaseMatchGameProperties {
public:
    static constexpr const char* kClassName = "kq3.world.missions.JumbleProperties";

    JumbleProperties();
    ~JumbleProperties() override;
    void unarchive(const qorkit::Dynamic& data) override;
};

}  // namespace kq3::world::missions
