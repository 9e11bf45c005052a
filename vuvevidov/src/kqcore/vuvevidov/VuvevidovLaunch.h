// The first stage of the activity game: the monster stands on a small planet under a blue sky beside
// the ship; the robot greets it, the child walks it round the planet (picking up four stars) by
// touching near the surface, and touching the ship sends the monster walking to it: it boards, the
// sky fades and the ship lifts off. Complete once the ship has lifted off.
#pragma once

#include "kqcore/vuvevidov/IVuvevidovCompletable.h"
#include "qorkit/QORObject.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/Func.h"

#include <vector>

namespace kqcore::monster {
class Monster;
class MonsterData;
}
namespace kqcore::world {
class CameraController;
}
namespace kq3::world::galaxy {
class Ship;
}

namespace kqcore::vuvevidov {

class VuvevidovLaunch : public qorkit::QORObject, public IVuvevidovCompletable {
public:
    using Vector = qorkit::geom::QORVector2D;
    static constexpr double MAX_WALK_VELOCITY = 100.0;
    static constexpr double MIN_WALK_VELOCITY = 20.0;
    static constexpr double DECELERATE_RANGE = 35.0;
    static constexpr double INPUT_DETECTION_MAX_DISTANCE_FROM_SURFACE = 40.0;
    static constexpr int ZOOM_START = 4;
    static constexpr double CLOUD_SPAWN_Y_RANGE = 150.0;
    static constexpr double SHIP_SCALE_PULSE_AMOUNT = 0.04;
    static constexpr double SHIP_TOUCH_RADIUS = 30;
    static constexpr const char* PLANET = "kqvuvevidov/assets/launch-planet.png";
    // The state: the intro runs, waits for the camera, walking, lifting off, complete.
    static constexpr int INTRO = -1, WAITING = 0, WALKING = 1, LIFTING_OFF = 2, COMPLETE = 3;

    qorkit::Func<void(int)> onStarCollect;
    qorkit::Ref<kq3::world::galaxy::Ship> _ship;
    qorkit::Ref<monster::Monster> _monster;
    bool _monsterWalking = false;
    qorkit::Ref<qorkit::QORObject> _planet;
    double _planetRadius = 72;
    Vector _localInputPosition;
    Vector _worldInputPosition;
    qorkit::Ref<world::CameraController> _cameraController;
    // No waypoint while its x is not finite.
    Vector _waypoint;
    qorkit::Ref<qorkit::QORObject> _target;
    double _initialCameraZoom = 1;
    qorkit::Ref<qorkit::QORObject> _sky;
    std::vector<qorkit::Ref<qorkit::QORObject>> _stars;
    std::vector<qorkit::Ref<qorkit::QORObject>> _clouds;
    qorkit::Ref<qorkit::QORObject> _robot;
    double _shipInitScale = 1;
    Vector _tempVec1;
    qorkit::geom::QORRect _tempRect;

    VuvevidovLaunch();
    ~VuvevidovLaunch() override;
    using QORObject::init;
    virtual void init(const qorkit::Ref<monster::MonsterData>& monsterData,
                      const qorkit::Ref<world::CameraController>& cameraController,
                      const qorkit::Ref<kq3::world::galaxy::Ship>& ship);

    void added() override;
    void update(double dt) override;
    bool get_complete() const override { return state == COMPLETE; }
    bool hasWaypoint() const;
    // The touch of this frame is on the ship.
    bool touchesShip();

    void placeScene();
    void playIntro();
    void playLaunch();
    void completed();

    static int getDirectionOfMovementBetweenPoints(const Vector& from, const Vector& to, const Vector& centre);
    static double getAngleBetweenPoints(const Vector& a, const Vector& b, double radius);
    static double getArcLengthBetweenPoints(const Vector& a, const Vector& b, double radius);
    static Vector& getBestPointOnCircumferenceForPos(const Vector& pos, const Vector& centre, double radius, Vector& out);
    static void stepPosition(qorkit::QORObject& object, double distance, const Vector& centre, double radius);
    static void snapObjectToSurface(qorkit::QORObject& object, const Vector& centre, double rotationOffset, double radius);

private:
    void _updateClouds(double dt);
    void _updateWalking(double dt);
    void _setWaypoint();
};

}  // namespace kqcore::vuvevidov
