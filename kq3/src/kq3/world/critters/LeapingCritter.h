// A creature that leaps away from the monster when it comes near or taps it, staying inside the
// last zone it entered (else it leaps over the monster to its far side).
#pragma once

#include "kqcore/world/WorldObject.h"

namespace kq3::world::critters {

class LeapingCritter : public kqcore::world::WorldObject {
public:
    static constexpr const char* kClassName = "kq3.world.critters.LeapingCritter";

    bool isMoving = false;
    kqcore::world::Zone* myZone = nullptr;  // held by the map world's zone manager

    LeapingCritter();
    ~LeapingCritter() override;

    void activate(kqcore::monster::Monster* monster) override;
    void monsterEnteredRadius(kqcore::monster::Monster* monster) override;
    void enteredZone(kqcore::world::Zone* zone) override;
    void jump(kqcore::monster::Monster* monster);
    void endMoving() { isMoving = false; }
};

}  // namespace kq3::world::critters
