// The base of every world in which the player flies the ship: the galaxies, hyperspeed, the end
// sequences and the activity game's world. It adds the ship, a camera controller, steering towards
// the held pointer (once an idle ship has been woken), star pools and star collection into the save
// and the HUD counter, a white flash overlay, and the scripted landing and take-off.
#pragma once

#include "kqcore/world/GameWorldBase.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/Func.h"

namespace qorkit {
class QORScript;
}
namespace qorkit::geom {
class QORRect;
}
namespace qorkit::support {
template <class T>
class QORRingPool;
}
namespace kqcore::world {
class CameraController;
}

namespace kq3::world::galaxy {

class Ship;
class SpaceStar;

class GalaxyWorldBase : public kqcore::world::GameWorldBase {
public:
    using StarPool = qorkit::support::QORRingPool<SpaceStar>;
    static constexpr double CHASE_INTENSITY = 2.0;
    static constexpr double MOVEMENT_REQUIRED_TO_WAKE_SHIP = 5.0;
    static constexpr double STAR_COLLECT_RADIUS = 60;

    qorkit::Ref<kqcore::world::CameraController> cameraController;
    qorkit::Ref<Ship> _ship;
    double _width = 0;
    double _height = 0;
    qorkit::Ref<qorkit::QORObject> _flashEffectOverlay;
    bool _shipIdle = true;

    GalaxyWorldBase();
    ~GalaxyWorldBase() override;
    using GameWorldBase::init;
    void init(const qorkit::Ref<kqcore::session::Save>& save) override;

    void added() override;
    void update(double dt) override;

    // Writes the pointer's world position into input; steers the ship there while the pointer is
    // down (outside the bounds only towards a point inside them).
    void handleChaseControls(const qorkit::geom::QORRect* bounds, qorkit::geom::QORVector2D& input);
    static qorkit::Ref<StarPool> createStarPool(int count);
    bool collideStars(const StarPool& stars);
    // Calls back for every object within the radius (the border included); true when a callback did.
    template <class Objects, class Callback>
    static bool checkObjectCollisions(const qorkit::geom::QORVector2D& position, const Objects& objects,
                                      Callback&& callback, double radius) {
        bool hit = false;
        for (const auto& object : objects) {
            if (!object) continue;
            const qorkit::geom::QORVector2D& at = object->get_position();
            const double dx = at.x - position.x, dy = at.y - position.y;
            if (dx * dx + dy * dy <= radius * radius && callback(*object)) hit = true;
        }
        return hit;
    }
    void setFlashEffectOn(bool on, bool animated = false);
    virtual bool collidedWithStar(SpaceStar& star);
    void incrementStarCount(int count = 1);
    void landShip(Ship& ship, qorkit::QORObject& target, qorkit::Func<void()> onComplete = nullptr);
    void takeOffShip(Ship& ship);
    qorkit::Ref<qorkit::QORScript> getLandShipScript(Ship& ship, qorkit::QORObject& target);
};

}  // namespace kq3::world::galaxy
