// A toy-ship power-up pad: a spinning power-up with a GPC bubble, left behind by a shot asteroid.
#pragma once

#include "kqcore/games/GPCPad.h"

namespace qorkit::assets {
class QORAssetLibrary;
}

namespace kqcore::games::toyship {

class Pad : public GPCPad {
public:
    static constexpr const char* POWERUP = "kqgames.toyship.powerup";
    static constexpr double SPIN = 0.05;  // radians every 1/60 s

    using GPCPad::init;
    virtual void init(qorkit::assets::QORAssetLibrary* library);
    void update(double dt) override;
};

}  // namespace kqcore::games::toyship
