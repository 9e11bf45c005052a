// A message book's pages (one text each) and the balloons it releases when it is closed.
#pragma once

#include "kqcore/world/missions/SimpleMissionProperties.h"

namespace kq3::world::objects {

class BalloonData;

class BookProperties : public kqcore::world::missions::SimpleMissionProperties {
public:
    static constexpr const char* kClassName = "kq3.world.objects.BookProperties";

    std::optional<std::vector<qorkit::Ref<BalloonData>>> balloonsData;
    std::optional<std::string> text1;
    std::optional<std::string> text2;

    BookProperties();
    ~BookProperties() override;
    // Only its own keys: "text1", "text2", "balloons".
    void unarchive(const qorkit::Dynamic& data) override;
};

}  // namespace kq3::world::objects
