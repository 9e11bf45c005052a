// A chest holding world-object types. Opened, it scatters its contents evenly on a circle of 150
// points around itself (and drops its static contents where it stands), once; while it still holds
// scattered contents it pulses. Outside an exploring world it only animates. Contents land only
// where the world has open floor: near a wall they spread evenly over the directions that do (on a
// smaller circle when none does).
#pragma once

#include "kqcore/world/WorldObject.h"

#include <optional>
#include <vector>

namespace kqcore::world {
class ExploringWorld;
}

namespace kqcore::objects {

class TreasureChest : public world::WorldObject {
public:
    static constexpr const char* kClassName = "kqcore.objects.TreasureChest";
    static constexpr const char* GRAPHIC = "kq.world.ImgChest";
    static constexpr const char* ANIM_OPENING = "opening";
    static constexpr const char* ANIM_CLOSED = "closed";
    static constexpr double SCATTER_DISTANCE = 150;
    // Half a star's picture: what lands stands whole on the floor.
    static constexpr double LANDING_CLEARANCE = 48;
    // The directions round the chest tried for landing (every 3 degrees).
    static constexpr int LANDING_DIRECTIONS = 120;
    // How near a monster sent to the chest comes before it opens (its detection radius): half its
    // picture's width and half hers, so that she stands beside it, not inside it, where at its own
    // depth it could hide her.
    static constexpr double REACH = 85;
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

private:
    // Where each of n scattered objects lands, relative to the chest.
    std::vector<qorkit::geom::QORVector2D> scatterOffsets(const world::ExploringWorld& world, std::size_t n) const;
};

}  // namespace kqcore::objects
