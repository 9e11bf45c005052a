// A planet intro's record: the room's task sentence for the HUD notification.
#pragma once

#include "kqcore/data/BaseData.h"

#include <optional>
#include <string>

namespace kq3::world::missions {

class IntroProperties : public kqcore::data::BaseData {
public:
    static constexpr const char* kClassName = "kq3.world.missions.IntroProperties";

    std::optional<std::string> text;

    IntroProperties();
    ~IntroProperties() override;
    void unarchive(const qorkit::Dynamic& data) override;
};

}  // namespace kq3::world::missions
