/*
 * Plays the launch stage as a small state machine: init builds the objects, playIntro places them
 * and runs the greeting script, and update then moves from WAITING to WALKING. While walking, a
 * touch becomes a waypoint on the planet's circumference and _updateWalking moves the monster
 * along the arc towards it. Arriving with the ship as target calls playLaunch, whose animation
 * ends in completed. The static helpers hold the circle geometry, with angles growing in the
 * direction that counts as positive. Zoom matters to the flow: ZOOM_START is both the sign that
 * the intro camera has settled and the sign that the child has not touched yet.
 */
#include "kqcore/vuvevidov/VuvevidovLaunch.h"

#include "kq3/world/galaxy/Ship.h"
#include "kqcore/Audio.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/objects/Star.h"
#include "kqcore/vuvevidov/VuvevidovWorld.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/sys/flash/Draw.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace kqcore::vuvevidov {

using qorkit::QORAnimator;
using qorkit::QORObject;
using qorkit::Ref;

namespace {
// Only x carries the "no waypoint" mark, since any finite x, 0 included, is a real place;
// hasWaypoint therefore tests for finiteness.
constexpr double kNoWaypoint = -std::numeric_limits<double>::infinity();
constexpr double kPi = std::numbers::pi;
constexpr int kStarCount = 4;
constexpr int kCloudCount = 10;
}  // namespace

VuvevidovLaunch::VuvevidovLaunch() = default;
VuvevidovLaunch::~VuvevidovLaunch() = default;

// Must run before playIntro, with a camera controller and a ship that are not null. Missing
// monster data is replaced by a default. The stars are created here but join the world only in
// placeScene.
void VuvevidovLaunch::init(const Ref<monster::MonsterData>& monsterData, const Ref<world::CameraController>& cameraController,
                           const Ref<kq3::world::galaxy::Ship>& ship) {
    QORObject::init(Ref<qorkit::RefCounted>());
    _cameraController = cameraController;
    // The camera's zoom and the ship's scale are kept now, because the stage changes both;
    // playLaunch restores them.
    _initialCameraZoom = cameraController->get_zoom();
    _ship = ship;
    _shipInitScale = ship->get_scale().x;
    auto sky = qorkit::make<qorkit::sys::flash::Draw>(0x74C9FFu);
    sky->rectangle(-5000, -5000, 10000, 10000);
    _sky = qorkit::make<QORObject>(sky);
    _sky->set_zIndex(-5);
    add(_sky.get());
    _planet = qorkit::make<QORObject>(qorkit::assets::QORAssets::getGraphic(std::string(PLANET)));
    if (!_planet->visual) _planet->addVisual(nullptr);
    _planet->setScale(0.25, 0.25);
    // Measured after the scale is set, so the radius is that of the planet as drawn. Without a
    // picture the default radius stays.
    if (_planet->visual && _planet->visual->assetBounds.height > 0) _planetRadius = _planet->getBounds()->height / 2;
    add(_planet.get());
    _monster = qorkit::make<monster::Monster>(monsterData ? monsterData : qorkit::make<monster::MonsterData>());
    _monster->animateForMovement = false;
    add(_monster.get());
    _waypoint.set(kNoWaypoint, 0);
    for (int i = 0; i < kStarCount; ++i) _stars.push_back(qorkit::make<objects::Star>(Ref<qorkit::RefCounted>()));
    Ref<qorkit::RefCounted> robotClip;
    if (Ref<qorkit::assets::QORAssetLibrary> library =
            qorkit::assets::QORAssets::getLibrary(std::string(VuvevidovWorld::ROBOT_LIBRARY)))
        robotClip = library->getGraphic(VuvevidovWorld::ROBOT_SYMBOL);
    _robot = qorkit::make<QORObject>(robotClip);
    if (!_robot->visual) _robot->addVisual(nullptr);
    _robot->set_zIndex(50);
    _robot->setScale(0.33, 0.33);
    add(_robot.get());
    const Ref<qorkit::RefCounted> clouds[3] = {qorkit::assets::QORAssets::getGraphic(std::string("kqvuvevidov/assets/cloud1.png")),
                                               qorkit::assets::QORAssets::getGraphic(std::string("kqvuvevidov/assets/cloud2.png")),
                                               qorkit::assets::QORAssets::getGraphic(std::string("kqvuvevidov/assets/cloud3.png"))};
    const double r = _planetRadius;
    for (int i = 0; i < kCloudCount; ++i) {
        auto cloud = qorkit::make<QORObject>(clouds[i % 3]);
        if (!cloud->visual) cloud->addVisual(nullptr);
        cloud->set_alpha(0.5);
        cloud->setScale(0.1875, 0.1875);
        add(cloud.get());
        // Spreads the clouds around the origin: with a radius of 72, a draw of 0 gives x = -144
        // and y = -150, and a draw of 0.5 gives 0 for both.
        cloud->setPosition(VuvevidovWorld::nextRandom() * 4 * r - 2 * r, VuvevidovWorld::nextRandom() * 2 * CLOUD_SPAWN_Y_RANGE - CLOUD_SPAWN_Y_RANGE);
        // The index serves as the cloud's drift speed in units per second: a draw of 0 gives 5, a
        // draw of 0.9 gives 9. Differing speeds keep the clouds from moving as one block.
        cloud->index = static_cast<int>(std::floor(VuvevidovWorld::nextRandom() * 5 + 5));
        cloud->set_zIndex(-4);
        _clouds.push_back(cloud);
    }
}

// The viewport is known only once the object is in a world, so the sky gets its size here and not
// in init.
void VuvevidovLaunch::added() {
    QORObject::added();
    if (world && world->camera) _sky->setScale(world->camera->viewportWidth, world->camera->viewportHeight);
}

bool VuvevidovLaunch::hasWaypoint() const { return std::isfinite(_waypoint.x); }

// Order matters: the robot's height is taken from the monster after it has been snapped to the
// surface, and the ship's bounds are read after its rotation is set.
void VuvevidovLaunch::placeScene() {
    const Vector& planet = _planet->get_position();
    const double r = _planetRadius;
    _monster->setScale(0.3, 0.3);
    _monster->set_facing(4);
    // Only the direction from the planet's centre counts, as the snap moves the monster out to the
    // radius. With the centre at the origin and a radius of 72, (-5, -5) becomes about (-50.9,
    // -50.9), turned by -pi/4.
    _monster->setPosition(-5, -5);
    snapObjectToSurface(*_monster, planet, kPi / 2, r);
    _ship->stop();
    _ship->set_rotation(-kPi / 2);
    // Half the ship's height above the surface, so that its lower edge rests on the planet.
    _ship->setPosition(planet.x, planet.y - r - _ship->getBounds()->height / 2);
    _robot->setPosition(-800, _monster->get_position().y - 100);
    for (int i = 0; i < kStarCount; ++i) {
        const Ref<QORObject>& star = _stars[static_cast<std::size_t>(i)];
        // Divides the half circle away from the ship into equal parts, both ends included: four
        // stars stand at 0, 60, 120 and 180 degrees, 10 units above the surface.
        const double theta = kPi / (kStarCount - 1) * i;
        star->setScale(0.2, 0.2);
        star->setPosition((r + 10) * std::cos(theta), (r + 10) * std::sin(theta));
        add(star.get());
    }
    _tempVec1.set(planet.x, planet.y - r);
    _cameraController->set_position(_tempVec1);
}

void VuvevidovLaunch::playIntro() {
    placeScene();
    set_state(INTRO);
    _cameraController->set_zoom(ZOOM_START);
    // Copied after placeScene has set the camera, since the script moves the view towards the
    // robot and has to bring it back here.
    const Vector remembered(_cameraController->get_position().x, _cameraController->get_position().y);
    const double robotScale = _robot->get_scale().x;
    // Small for the close-up; the last step of the script gives the robot its former scale again.
    _robot->setScale(0.1, 0.1);
    const Vector& planet = _planet->get_position();
    const double mx = _monster->get_position().x, my = _monster->get_position().y;
    // The script's steps hold these Refs, so the objects stay alive until the script is done with
    // them.
    Ref<world::CameraController> camera = _cameraController;
    Ref<monster::Monster> monster = _monster;
    Ref<QORObject> robot = _robot;
    const Vector look(planet.x - 40, planet.y - 80);
    auto script = qorkit::make<qorkit::QORScript>();
    script->wait(0.5)
        .exec([camera, look] { camera->setPosition(look, 1); })
        .targetObject(robot)
        .position(mx - 50, my - 150)
        .animate(0.5)
        .position(mx - 50, my - 65)
        .wait(0)
        .exec([monster] {
            if (monster->visual) monster->visual->play("attention");
        })
        .runScript(VuvevidovWorld::robotTalk(*_robot, VuvevidovWorld::narration("robot_hello_monster")).get())
        .runScript(VuvevidovWorld::robotTalk(*_robot, VuvevidovWorld::narration("robot_press_to_start")).get())
        .playSound(Audio::whipSFX())
        .exec([this, monster, camera, remembered] {
            if (monster->visual) monster->visual->play("ballerina");
            camera->setPosition(remembered, 1);
            // update leaves WAITING only when the zoom equals ZOOM_START exactly, so the script
            // has to end on that value.
            camera->setZoom(ZOOM_START, 1);
            // The ship may already be lifting off (the stage was ended early): never go back.
            if (state == INTRO) set_state(WAITING);
        })
        .targetObject(robot)
        .animate(0.5)
        .position(mx, my - 500)
        .end()
        .wait(0)
        .exec([robot, robotScale] {
            robot->setScale(robotScale, robotScale);
            // Parks the robot far outside the view instead of removing it.
            robot->setPosition(-10000, -10000);
        });
    run(script);
}

// Clouds drift in every state, while the rest runs only in WALKING. The order within a frame is
// input, then walking, then star pick-up, so stars are tested against the monster's new position.
void VuvevidovLaunch::update(double dt) {
    QORObject::update(dt);
    _updateClouds(dt);
    if (state == WAITING && _cameraController->get_zoom() == ZOOM_START) set_state(WALKING);
    if (state != WALKING) return;
    const double s = _shipInitScale, t = get_timeInCurrentState();
    // Swings once per second around the initial scale. With a scale of 1 it is 1.00 at t = 0, 1.04
    // at t = 0.25 and 0.96 at t = 0.75.
    const double pulse = (s - SHIP_SCALE_PULSE_AMOUNT) + ((std::sin(2 * kPi * t) + 1) / 2) * 2 * SHIP_SCALE_PULSE_AMOUNT;
    _ship->setScale(pulse, pulse);
    qorkit::input::QORPointer* pointer = qorkit::input::QORInput::pointer();
    _cameraController->viewportToWorld(*pointer->position, _worldInputPosition);
    // Both forms are needed: the ship is hit-tested in world coordinates, the planet's geometry is
    // worked out in local ones.
    convertWorldToLocal(_worldInputPosition, _localInputPosition);
    if (pointer->get_down()) {
        const Vector& planet = _planet->get_position();
        // True for the first touch only: once the camera has begun to zoom out, the value differs
        // and the move is not started again.
        if (_cameraController->get_zoom() == ZOOM_START) {
            _cameraController->setZoom(2.64, 2);
            _tempVec1.set(planet.x, planet.y - _planetRadius / 2);
            _cameraController->setPosition(_tempVec1, 2);
        }
        if (pointer->get_justDown() && touchesShip()) {
            // Replaces the touch by the ship's own position, so the waypoint is the surface point
            // under the ship wherever it was touched. _target is what turns the arrival into a
            // launch.
            _localInputPosition.setFrom(_ship->get_position());
            _target = _ship;
            _setWaypoint();
        } else if (pointer->get_justDown() || pointer->delta->get_length() > 5) {
            // A fresh touch or a drag cancels boarding. This happens before the distance test, so
            // a touch far from the surface also drops the target, while an earlier waypoint stays
            // and is still walked to.
            _target.reset();
            const double dx = _localInputPosition.x - planet.x, dy = _localInputPosition.y - planet.y;
            // Accepts a band on both sides of the surface: with a radius of 72, distances from 32
            // to 112 from the centre.
            if (std::abs(std::sqrt(dx * dx + dy * dy) - _planetRadius) <= INPUT_DETECTION_MAX_DISTANCE_FROM_SURFACE)
                _setWaypoint();
        }
    }
    // May start the launch and kill the monster. The loop below still reads its position, which is
    // fine because _monster holds a Ref.
    if (hasWaypoint()) _updateWalking(dt);
    for (const Ref<QORObject>& star : _stars) {
        // A star already collected has no world; without this test it would be counted again.
        if (!star->world) continue;
        const double dx = star->get_position().x - _monster->get_position().x;
        const double dy = star->get_position().y - _monster->get_position().y;
        // Squared distance, so a star is picked up within 15 units.
        if (dx * dx + dy * dy >= 225) continue;
        star->kill();
        Audio::good();
        if (onStarCollect) onStarCollect(1);
    }
}

bool VuvevidovLaunch::touchesShip() {
    if (_ship->hitTest(_worldInputPosition)) return true;
    // A ship drawn without a picture has no area to hit: a touch close to it counts.
    if (_ship->visual && _ship->visual->asset) return false;
    const double dx = _worldInputPosition.x - _ship->get_position().x, dy = _worldInputPosition.y - _ship->get_position().y;
    return dx * dx + dy * dy <= SHIP_TOUCH_RADIUS * SHIP_TOUCH_RADIUS;
}

// Reads _localInputPosition, so the caller has to set that first.
void VuvevidovLaunch::_setWaypoint() {
    getBestPointOnCircumferenceForPos(_localInputPosition, _planet->get_position(), _planetRadius, _waypoint);
}

// Moves the monster one frame along the shorter arc. Needs a finite waypoint, as the geometry has
// no test of its own.
void VuvevidovLaunch::_updateWalking(double dt) {
    const Vector& planet = _planet->get_position();
    const Vector& at = _monster->get_position();
    const int direction = getDirectionOfMovementBetweenPoints(at, _waypoint, planet);
    const double arc = getArcLengthBetweenPoints(at, _waypoint, _planetRadius);
    double speed = MAX_WALK_VELOCITY;
    if (arc < DECELERATE_RANGE) {
        const double f = arc / DECELERATE_RANGE;
        // Eases out near the goal: at an arc of 17.5, f is 0.5, the curve gives 0.75 and the speed
        // is 20 + 80 * 0.75 = 80. The minimum of 20 keeps the last stretch from taking forever.
        speed = MIN_WALK_VELOCITY + (MAX_WALK_VELOCITY - MIN_WALK_VELOCITY) * std::clamp(-f * (f - 2), 0.0, 1.0);
    }
    double step = speed * dt;
    if (direction == -1) step = -step;
    const double move = std::min(arc, step);
    stepPosition(*_monster, move, planet, _planetRadius);
    // The step would pass the waypoint, so move was cut to the remaining arc and the monster now
    // stands on it. Clearing x stops the walk.
    if (step > arc) {
        _waypoint.x = kNoWaypoint;
        if (_target && _target == _ship) {
            playLaunch();
            return;
        }
        _monster->set_facing(4);
        if (_monster->visual) _monster->visual->play("standing");
        _monsterWalking = false;
        return;
    }
    const int facing = move < 0 ? 2 : 6;
    // The walking animation is started only on setting off or turning round, not in each frame.
    if (!_monsterWalking || _monster->facing != facing) {
        _monster->set_facing(facing);
        if (_monster->visual) _monster->visual->play("walking");
        _monsterWalking = true;
    }
}

// The state changes first, which stops input, walking and the ship's pulse in update, so nothing
// works against the animations started here.
void VuvevidovLaunch::playLaunch() {
    set_state(LIFTING_OFF);
    _monster->kill();
    _cameraController->setZoom(_initialCameraZoom, 1);
    _cameraController->setTarget(_ship.get(), 1);
    _cameraController->shake(0.007, 1);
    Audio::boom();
    QORAnimator::start(1, 0, QORAnimator::EASE_IN);
    _sky->set_alpha(0);
    for (const Ref<QORObject>& cloud : _clouds) cloud->set_alpha(0);
    QORAnimator::end();
    _ship->set_enginesOn(true);
    QORAnimator::start(2, 0, QORAnimator::EASE_IN);
    _ship->setPosition(_ship->get_position().x, _ship->get_position().y - 400);
    // The pulse may have stopped at any size, so the ship eases back to its initial scale while
    // rising.
    _ship->setScale(_shipInitScale, _shipInitScale);
    // Keeps the stage alive until the animation calls completed.
    Ref<VuvevidovLaunch> self(this);
    QORAnimator::end([self] { self->completed(); });
}

// Sets the state before leaving the world. The owner polls get_complete afterwards, so it has to
// hold its own Ref.
void VuvevidovLaunch::completed() {
    set_state(COMPLETE);
    kill();
}

void VuvevidovLaunch::_updateClouds(double dt) {
    if (!world || !world->camera) return;
    const qorkit::geom::QORRect& visible = world->camera->get_worldViewportBounds();
    for (const Ref<QORObject>& cloud : _clouds) {
        cloud->move(cloud->index * dt, 0);
        cloud->getBounds(_tempRect);
        // Waits until the cloud's left edge is past the view too, so it never vanishes while still
        // visible. It then re-enters on the left at a new height.
        if (cloud->get_position().x > visible.get_right() && _tempRect.x > visible.get_right())
            cloud->setPosition(visible.x - _tempRect.width / 2, VuvevidovWorld::nextRandom() * 2 * CLOUD_SPAWN_Y_RANGE - CLOUD_SPAWN_Y_RANGE);
    }
}

// The sign of the cross product of the two radii tells the shorter way round: from (1, 0) to (0,
// 1) about the origin gives 1, a growing angle. Points in line with the centre give 0 and so count
// as -1.
int VuvevidovLaunch::getDirectionOfMovementBetweenPoints(const Vector& from, const Vector& to, const Vector& centre) {
    const double fx = from.x - centre.x, fy = from.y - centre.y;
    const double tx = to.x - centre.x, ty = to.y - centre.y;
    // (tx, ty) turned by -pi/2 is (ty, -tx).
    return fx * ty + fy * -tx > 0 ? 1 : -1;
}

// Derives the angle from the chord: half the chord over the radius is the sine of half the angle.
// The cap at 1 keeps asin from returning NaN when the points lie slightly off the circle. With
// radius 72, a chord of 144 gives pi.
double VuvevidovLaunch::getAngleBetweenPoints(const Vector& a, const Vector& b, double radius) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return 2 * std::asin(std::min(1.0, std::sqrt(dx * dx + dy * dy) * 0.5 / radius));
}

double VuvevidovLaunch::getArcLengthBetweenPoints(const Vector& a, const Vector& b, double radius) {
    return getAngleBetweenPoints(a, b, radius) / (2 * kPi) * (2 * kPi * radius);
}

// Pushes the point along its ray from the centre: with the centre at the origin and radius 72,
// (30, 40) lies at distance 50 and becomes (43.2, 57.6).
VuvevidovLaunch::Vector& VuvevidovLaunch::getBestPointOnCircumferenceForPos(const Vector& pos, const Vector& centre,
                                                                            double radius, Vector& out) {
    double dx = pos.x - centre.x, dy = pos.y - centre.y;
    // The centre itself has no direction; choosing -y avoids a division by zero and gives the
    // point on the ship's side.
    if (dx == 0 && dy == 0) dy = -1;
    const double d = std::sqrt(dx * dx + dy * dy);
    return out.set(centre.x + dx * radius / d, centre.y + dy * radius / d);
}

void VuvevidovLaunch::stepPosition(QORObject& object, double distance, const Vector& centre, double radius) {
    // An arc divided by the radius is an angle, so the two full-turn factors cancel out: 7.2 units
    // at radius 72 add 0.1 radians. A negative distance goes the other way.
    const double a = std::atan2(object.get_position().y - centre.y, object.get_position().x - centre.x) +
                     distance / (radius * 6.28318530718) * 6.28318530718;
    object.setPosition(radius * std::cos(a), radius * std::sin(a));
    object.set_rotation(a + kPi / 2);
}

// The offset is added to the outward angle. placeScene passes pi/2, the same turn stepPosition
// applies, so the monster does not tilt suddenly on its first step.
void VuvevidovLaunch::snapObjectToSurface(QORObject& object, const Vector& centre, double rotationOffset, double radius) {
    Vector at;
    getBestPointOnCircumferenceForPos(object.get_position(), centre, radius, at);
    object.setPosition(at.x, at.y);
    object.set_rotation(rotationOffset + std::atan2(at.y - centre.y, at.x - centre.x));
}

}  // namespace kqcore::vuvevidov
