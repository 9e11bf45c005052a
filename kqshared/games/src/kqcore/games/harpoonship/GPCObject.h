// A mini-goblin of the harpoon-ship game: a GPC bubble with the goblin's picture behind it (the
// picture is what taps hit), hopping from stop to stop with a squash, and an optional shield that
// takes taps before the goblin can be answered. Entity states: 0 resting (can be tapped), 2
// hopping (resting again after a second), 3 out of play.
#pragma once

#include "kqcore/games/utils/GPCFigure.h"

namespace qorkit::geom {
class QORVector2D;
}

namespace kqcore::games::harpoonship {

class GPCObject : public utils::GPCFigure {
public:
    static constexpr int STATE_HOPPING = STATE_MOVING;
    static constexpr double HOP_TIME = 1;
    static constexpr double RESTING_SCALE = 1;

    int maxShields = 0;
    int shields = 0;
    qorkit::Ref<qorkit::QORObject> shield;

    GPCObject();
    ~GPCObject() override;
    using QORObject::init;
    // The goblin's picture.
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;

    void moveTo(const qorkit::geom::QORVector2D& position);
    void resetShields();
    void update(double dt) override;
};

}  // namespace kqcore::games::harpoonship
