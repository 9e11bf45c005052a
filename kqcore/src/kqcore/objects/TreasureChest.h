// A chest holding world-object types. Opened, it scatters its contents evenly on a circle of 150
// points around itself (and drops its static contents where it stands), once; while it still holds
// scattered contents it pulses. Outside an exploring world it only animates.
#pragma once

#include "kqcore/world/WorldObject.h"

#include <optional>
#include <vector>

namespace kqcore::objects {

class TreasureChest : public world::WorldObject {
public:
    static constexpr const char* kClassName = "kqcore.objects.TreasureChest";
    static constexpr const char* GRAPHIC = "kq.world.ImgChest";
    static constexpr const char* ANIM_OPENING = "opening";
    static constexpr const char* ANIM_CLOSED = "closed";
    static constexpr double SCATTER_DISTANCE = 150;
    using Types = std::vector<qorkit::Ref<world::WorldObjectData>>;

    std::optional<Types> _contents;
    std::optional<Types> _staticContents;

    using WorldObject::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;

    void addToContents(const qorkit::Ref<world::WorldObjectData>& type, bool scattered = true);
    // Open unless the visual shows "closed" (no animation counts as open).
    bool get_open() const;
    bool set_open(bool open);
    void activate(monster::Monster* monster) override;
    void update(double dt) override;
};

}  // namespace kqcore::objects
