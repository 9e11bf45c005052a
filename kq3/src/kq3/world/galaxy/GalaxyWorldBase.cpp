/*
 * Supplies what flying worlds share: a ship steered by the pointer, stars that count into the
 * save, a white overlay and a scripted landing. Each frame a derived world calls
 * handleChaseControls and collideStars itself, as update here only advances the base and the
 * camera. The save holds the star total, and the HUD counter is refreshed from it. Landing
 * switches the ship's motor off, and takeOffShip is what switches it on again.
 */
#include "kq3/world/galaxy/GalaxyWorldBase.h"

#include "kq3/world/galaxy/Ship.h"
#include "kq3/world/galaxy/SpaceStar.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/components/QORMotor.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/support/QORRingPool.h"
#include "qorkit/sys/flash/Draw.h"

#include <numbers>

namespace kq3::world::galaxy {

using qorkit::QORAnimator;
using qorkit::QORObject;
using qorkit::Ref;
using qorkit::geom::QORVector2D;
using qorkit::input::QORInput;

GalaxyWorldBase::GalaxyWorldBase() = default;
GalaxyWorldBase::~GalaxyWorldBase() = default;

void GalaxyWorldBase::init(const Ref<kqcore::session::Save>& save) {
    GameWorldBase::init(save);
    // The viewport must be fitted before its size is read below, since the flash rectangle is
    // drawn to that size.
    setViewportToFitScreen();
    set_backgroundColor(0);
    cameraController = qorkit::make<kqcore::world::CameraController>(camera.get());
    _width = camera->viewportWidth;
    _height = camera->viewportHeight;
    ui->addStarCounter(save ? save->stars : 0);
    _ship = qorkit::make<Ship>();
    _ship->set_zIndex(100);
    _ship->set_rotation(-std::numbers::pi / 2);
    add(_ship.get());
    auto flash = qorkit::make<qorkit::sys::flash::Draw>(0xFFFFFFu);
    flash->rectangle(0, 0, _width, _height);
    _flashEffectOverlay = qorkit::make<QORObject>(flash);
    _flashEffectOverlay->setPosition(_width / 2, _height / 2);
    // Fixed to the screen, it whitens the whole view wherever the camera is, the HUD too.
    _flashEffectOverlay->set_scrollRatio(0);
    _flashEffectOverlay->set_zIndex(65535);
    add(_flashEffectOverlay.get());
    _flashEffectOverlay->set_alpha(0);
}

void GalaxyWorldBase::added() {
    GameWorldBase::added();
    // The save may have gained or lost stars since init, so the counter is read again.
    if (_save) ui->setStarCount(_save->stars);
    // The ship has to be woken again whenever the world is added.
    _shipIdle = true;
}

void GalaxyWorldBase::update(double dt) {
    GameWorldBase::update(dt);
    cameraController->update(dt);
}

void GalaxyWorldBase::handleChaseControls(const qorkit::geom::QORRect* bounds, QORVector2D& input) {
    qorkit::input::QORPointer* pointer = QORInput::pointer();
    camera->viewportToWorld(*pointer->position, input);
    // A touch wakes the ship by pressing, a mouse by moving more than the threshold between
    // readings. The waking call returns as well, so steering starts with the next one; input has
    // been written by then in either case.
    if (_shipIdle) {
        if (QORInput::get_isTouch() ? pointer->get_down()
                                    : pointer->delta->get_length() > MOVEMENT_REQUIRED_TO_WAKE_SHIP)
            _shipIdle = false;
        return;
    }
    if (!pointer->get_down()) return;
    auto inside = [bounds](const QORVector2D& p) {
        return p.x >= bounds->x && p.y >= bounds->y && p.x < bounds->x + bounds->width && p.y < bounds->y + bounds->height;
    };
    // With bounds from x 100 to 1000, a ship at 1100 ignores a pointer held at 1200 but turns back
    // for one at 800.
    if (bounds && !inside(_ship->get_position()) && !inside(input)) return;
    _ship->flyTowards(input.x, input.y, CHASE_INTENSITY);
}

Ref<GalaxyWorldBase::StarPool> GalaxyWorldBase::createStarPool(int count) {
    auto pool = qorkit::make<StarPool>(count);
    pool->initWithFactory([] { return qorkit::make<SpaceStar>(); });
    return pool;
}

// The lambda calls the virtual collidedWithStar, so a derived world can change what a hit does.
// The result is true only if at least one star accepted the hit.
bool GalaxyWorldBase::collideStars(const StarPool& stars) {
    return checkObjectCollisions(_ship->get_position(), stars, [this](SpaceStar& star) { return collidedWithStar(star); },
                                 STAR_COLLECT_RADIUS);
}

bool GalaxyWorldBase::collidedWithStar(SpaceStar& star) {
    // A star being collected may stay within reach for several frames; this test keeps it from
    // being counted again.
    if (star.beingCollectedBy) return false;
    star.collectedBy(_ship);
    incrementStarCount();
    return true;
}

void GalaxyWorldBase::incrementStarCount(int count) {
    // Without a save nothing is counted and the HUD stays as it was, though the star is still
    // collected.
    if (!_save) return;
    _save->set_stars(_save->stars + count);
    ui->setStarCount(_save->stars);
}

void GalaxyWorldBase::setFlashEffectOn(bool on, bool animated) {
    const double alpha = on ? 1 : 0;
    if (!animated) {
        _flashEffectOverlay->set_alpha(alpha);
        return;
    }
    // The flash comes up quickly, in 0.3, and fades slowly, in 1.0.
    QORAnimator::start(on ? 0.3 : 1.0);
    _flashEffectOverlay->set_alpha(alpha);
    QORAnimator::end();
}

void GalaxyWorldBase::takeOffShip(Ship& ship) {
    ship.autoEngines = true;
    ship.motor->set_enabled(true);
}

void GalaxyWorldBase::landShip(Ship& ship, QORObject& target, qorkit::Func<void()> onComplete) {
    run(getLandShipScript(ship, target), std::move(onComplete));
}

// Builds the landing without running it, so callers can run it plainly or as a cutscene. The steps
// run later, hence the counted references to ship, target and camera controller. For a planet at y
// -150 the ship goes to -310, then -195 and finally -190.
Ref<qorkit::QORScript> GalaxyWorldBase::getLandShipScript(Ship& ship, QORObject& target) {
    Ref<Ship> s(&ship);
    Ref<QORObject> t(&target);
    Ref<kqcore::world::CameraController> camera = cameraController;
    auto script = qorkit::make<qorkit::QORScript>();
    script->exec([s, t, camera] {
               // The motor and automatic engines go off first, so that they do not compete with
               // the animated position and the engine changes scripted below.
               s->motor->set_enabled(false);
               s->autoEngines = false;
               s->set_enginesOn(true);
               camera->setPosition(t->get_position(), 1);
               const QORVector2D& at = t->get_position();
               QORAnimator::start(1);
               QORAnimator::state().easing = QORAnimator::EASE_OUT;
               s->set_rotation(-1.570796326795);
               s->setPosition(at.x, at.y - 160);
               QORAnimator::end();
           })
        .wait(1.0)
        .exec([s, t, camera] {
            s->set_enginesOn(false);
            QORAnimator::start(1);
            QORAnimator::state().easing = QORAnimator::EASE_IN_OUT;
            s->setPosition(t->get_position().x, t->get_position().y - 45);
            QORAnimator::end();
            camera->setZoom(2, 1);
        })
        .wait(1.0)
        .exec([s] { s->set_enginesOn(true); })
        .wait(0.3)
        .exec([s, t] {
            s->set_enginesOn(false);
            if (s->visual) s->visual->play("land");
            QORAnimator::start(1);
            QORAnimator::state().easing = QORAnimator::EASE_IN_OUT;
            s->setPosition(t->get_position().x, t->get_position().y - 40);
            QORAnimator::end();
        })
        .wait(0.1);
    return script;
}

}  // namespace kq3::world::galaxy
