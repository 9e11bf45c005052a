// A collectable star of the space worlds. Parked far off-screen while unused; once touched it flies
// into its collector (arriving within 0.3 s), plays the "good" sound and parks itself again.
#pragma once

#include "qorkit/QORObject.h"

namespace kq3::world::galaxy {

class SpaceStar : public qorkit::QORObject {
public:
    static constexpr double DESPAWN_POSITION = -10000;
    static constexpr double SCALE = 0.5;
    static constexpr double FLIGHT_TIME = 0.3;

    qorkit::Ref<qorkit::QORObject> beingCollectedBy;
    double collectRange = 10;
    double _collectedTime = 0;

    SpaceStar();
    ~SpaceStar() override;
    using QORObject::init;
    void init() override;

    void update(double dt) override;
    void collectedBy(const qorkit::Ref<qorkit::QORObject>& collector);
    void collect();
    void despawn();
    // Placed in a world at a real position: neither parked nor left at an unset (non-finite) spot.
    bool get_isSpawned() const;
};

}  // namespace kq3::world::galaxy
