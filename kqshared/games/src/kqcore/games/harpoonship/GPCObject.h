// A mini-goblin of the harpoon-ship game: a GPC bubble with the goblin's picture behind it (the
// picture is what taps hit), hopping from stop to stop with a squash, and an optional shield that
// takes taps before the goblin can be answered. Entity states: 0 resting (can be tapped), 2
// hopping (resting again after a second), 3 out of play.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/geom/QORVector2D.h"

namespace kqcore::phonics {
class BubbleView;
class GPCData;
}  // namespace kqcore::phonics
namespace kqcore::world {
class WorldObject;
}
namespace kqcore::games::utils {
struct StopPosition;
}

namespace kqcore::games::harpoonship {

class GPCObject : public qorkit::QORObject {
public:
    static constexpr int STATE_RESTING = 0;
    static constexpr int STATE_HOPPING = 2;
    static constexpr int STATE_OUT_OF_PLAY = 3;
    static constexpr double HOP_TIME = 1;

    qorkit::Ref<phonics::BubbleView> bubble;
    utils::StopPosition* currentTarget = nullptr;  // one of the game's stops
    qorkit::Ref<world::WorldObject> imageObject;
    qorkit::geom::QORVector2D targetPosition;
    int maxShields = 0;
    int shields = 0;
    qorkit::Ref<qorkit::QORObject> shield;

    GPCObject();
    ~GPCObject() override;
    using QORObject::init;
    // The goblin's picture.
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;

    qorkit::Ref<phonics::GPCData> get_data() const;
    void set_data(const qorkit::Ref<phonics::GPCData>& gpc);
    void moveTo(const qorkit::geom::QORVector2D& position);
    void resetShields();
    void update(double dt) override;
};

}  // namespace kqcore::games::harpoonship
