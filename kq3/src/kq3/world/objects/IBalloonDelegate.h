// Told when the monster activates or picks up a balloon it owns.
#pragma once

namespace kqcore::monster {
class Monster;
}

namespace kq3::world::objects {

class Balloon;

class IBalloonDelegate {
public:
    virtual ~IBalloonDelegate() = default;
    virtual void tappedBalloon(Balloon* balloon, kqcore::monster::Monster* monster) = 0;
    virtual void pickedUpBalloon(Balloon* balloon) = 0;
};

}  // namespace kq3::world::objects
