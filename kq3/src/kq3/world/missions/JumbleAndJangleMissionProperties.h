// The twins' record: "gpcs" holds the sound Ms Jumble wants, then the one Ms Jangle wants;
// "jumble_words" and "jangle_words" the words of each. One marble for each word of either list, mixed.
#pragma once

#include "kq3/world/missions/BaseMatchGameProperties.h"

namespace kq3::world::missions {

class JumbleAndJangleMissionProperties : public BaseMatchGameProperties {
public:
    static constexpr const char* kClassName = "kq3.world.missions.JumbleAndJangleMissionProperties";

    JumbleAndJangleMissionProperties();
    ~JumbleAndJangleMissionProperties() override;
    void unarchive(const qorkit::Dynamic& data) override;
};

}  // namespace kq3::world::missions
