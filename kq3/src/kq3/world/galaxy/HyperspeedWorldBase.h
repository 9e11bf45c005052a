// The base of the worlds in hyperspace (the journey between galaxies and both end sequences): star
// streaks racing down past the ship at the scroll speed, the ship shaking with that speed, steering
// left and right under the held pointer, the goblin prince, a camera controller of its own (updated
// after the base's, so its zoom and shake are the ones seen) and the hyperspeed music.
#pragma once

#include "kq3/world/galaxy/GalaxyWorldBase.h"

#include <vector>

namespace kq3::world::critters {
class Prince;
}

namespace kq3::world::galaxy {

class HyperspeedWorldBase : public GalaxyWorldBase {
public:
    static constexpr const char* kClassName = "kq3.world.galaxy.HyperspeedWorldBase";
    static constexpr const char* MUSIC = "kq3/assets/audio/music/hyperspeed.mp3";
    static constexpr double BACKGROUND_SCROLL_RATIO = 6;
    // Steering velocity gained per 1/60 s while the pointer is held.
    static constexpr double SHIP_CONTROLS_ACCELERATION = 170;
    static constexpr int BACKGROUND_STAR_COUNT = 40;

    std::vector<qorkit::Ref<qorkit::QORObject>> _backgroundStars;
    double _speed = 200;
    double _shipVelX = 0;
    qorkit::Ref<kqcore::world::CameraController> _cameraController;
    qorkit::Ref<critters::Prince> _prince;

    HyperspeedWorldBase();
    ~HyperspeedWorldBase() override;
    using GalaxyWorldBase::init;
    void init(const qorkit::Ref<kqcore::session::Save>& save) override;

    void ready() override;
    void update(double dt) override;
    void updateHorizontalShipControls(double dt);
    // The pointer's position in the world; false while it is not held.
    bool heldPointer(qorkit::geom::QORVector2D& out);
};

}  // namespace kq3::world::galaxy
