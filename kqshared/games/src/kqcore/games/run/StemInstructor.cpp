/*
 * Runs a small two-state animation on the head. activate moves it from waiting to flying and
 * remembers the target, update draws whichever state is current, and reset puts everything back to
 * waiting. A finished flight calls reset itself, so the instructor returns to its waiting look at
 * full alpha.
 */
#include "kqcore/games/run/StemInstructor.h"

#include "kqcore/Audio.h"
#include "qorkit/QORGame.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORCircle.h"

#include <cmath>
#include <numbers>

namespace kqcore::games::run {

StemInstructor::StemInstructor() = default;
StemInstructor::~StemInstructor() = default;

void StemInstructor::init(const qorkit::Ref<qorkit::RefCounted>& closedAsset,
                          const qorkit::Ref<qorkit::RefCounted>& openAsset,
                          const qorkit::Ref<qorkit::RefCounted>& stemAsset) {
    _targetPosLocal = qorkit::make<qorkit::geom::QORVector2D>();
    Instructor::init(stemAsset);
    if (visual) visual->set_anchor(6);
    _open = openAsset;
    _closed = closedAsset;
    _head = qorkit::make<qorkit::QORObject>(closedAsset);
    addObject(_head.get());
    // Needs the stem visual and the head to exist, as it sets the head on top of the stem. The
    // circle below is made from that resting place, so it must come after.
    reset();
    const qorkit::geom::QORVector2D& at = _head->get_position();
    const double radius = _head->visual ? _head->visual->bounds.width * 0.5 : 0;
    shape = qorkit::make<qorkit::geom::QORCircle>(at.x, at.y, radius);
}

double StemInstructor::stemHeight() const { return visual ? visual->bounds.height : 0; }

void StemInstructor::activate(qorkit::QORObject* object) {
    // A further touch during the flight is ignored and cannot change the target.
    if (activated) return;
    Instructor::activate(object);
    if (_head->visual) _head->visual->setAsset(_open);
    _chasing = object;
    _head->set_state(1);
}

void StemInstructor::reset() {
    Instructor::reset();
    if (_head->visual) _head->visual->setAsset(_closed);
    _head->setPosition(0, -stemHeight());
    _head->set_rotation(0);
    set_alpha(1);
    _head->setScale(1, 1);
    _chasing = nullptr;
    _head->set_state(0);
}

void StemInstructor::update(double dt) {
    Instructor::update(dt);
    const double h = stemHeight();
    if (_head->state == 0) {
        // The id shifts the phase, so instructors with different ids do not bob in step. The head
        // swings 10 to each side and HEAD_BOB_AMOUNT up and down around the stem's top, twice
        // vertically for each sideways swing, which traces a figure of eight.
        const double t = qorkit::QORGame::get_time() + 0.1 * id;
        _head->setPosition(((std::sin(std::numbers::pi * t) + 1) / 2) * 20 - 10,
                           ((std::sin(2 * std::numbers::pi * t) + 1) / 2) * 2 * HEAD_BOB_AMOUNT - HEAD_BOB_AMOUNT - h);
        return;
    }
    if (!_chasing) return;
    const double t = _head->get_timeInCurrentState();
    if (t < 0.15) {
        const qorkit::geom::QORVector2D& s = _head->get_scale();
        _head->setScale(s.x + dt, s.y + dt);
        return;
    }
    // Squaring makes the flight speed up: s is 0 at t = 0.2, 0.25 at 0.8 and passes 1 after 1.4,
    // which ends it.
    const double s = std::pow((t - 0.2) / HEAD_CHASE_DURATION, 2);
    // Converted anew each frame, because the monster keeps moving during the flight.
    convertWorldToLocal(_chasing->get_position(), *_targetPosLocal);
    if (s > 1) {
        _chasing = nullptr;
        Audio::good();
        reset();
        return;
    }
    _head->set_rotation(s * 2 * std::numbers::pi);
    // Blends from the stem's top (0, -h) at s = 0 to the target at s = 1. With h = 100, target y =
    // -40 and s = 0.25, y is 60 * 0.25 - 100 = -85.
    _head->setPosition(s * _targetPosLocal->x, (h + _targetPosLocal->y) * s - h);
    const double alpha = 1 - s;
    set_alpha(alpha);
    _head->setScale(alpha, alpha);
}

}  // namespace kqcore::games::run
