/*
 * Accumulates frame time while running and redraws a sector from elapsed over duration. The sector
 * and its visual are created in init, which must precede the calls that draw.
 */
#include "kqcore/ui/Timer.h"

#include "kqcore/ui/UIConsts.h"

#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kqcore::ui {

using qorkit::Ref;
using qorkit::sys::flash::Draw;

void Timer::init(double radius) {
    _radius = radius;
    QORObject::init(Ref<qorkit::RefCounted>());
    Ref<Draw> disc = qorkit::make<Draw>(UIConsts::COLOR_BACKGROUND);
    disc->circle(0, 0, radius);
    addVisual(disc);
    _inner = qorkit::make<Draw>();
    _innerVis = addVisual(_inner);
    reset();
}

void Timer::setFillAmount(double f) {
    f = std::clamp(f, 0.0, 1.0);
    _inner->clear();
    _inner->fillColor(UIConsts::COLOR_FOREGROUND, 1);
    // An empty sector (both angles equal) would be drawn as a whole circle: nothing to draw.
    if (f > 0) {
        const double start = -std::numbers::pi / 2;
        // A fill of 0.25 sweeps from -pi/2 to 0, twelve to three o'clock.
        _inner->circle(0, 0, _radius - INSET, start, start + 2 * std::numbers::pi * f);
        _inner->endPath();
    }
    _innerVis->updateBounds();
}

void Timer::setAmount(double f) {
    f = std::clamp(f, 0.0, 1.0);
    // Elapsed follows from duration, so set the duration first; update then continues from this
    // point.
    elapsed = f * duration;
    _innerVis->set_shareOwnerTransform(false);
    _innerVis->set_alpha(1);
    setFillAmount(f);
}

double Timer::set_filled(double f) {
    f = std::clamp(f, 0.0, 1.0);
    setAmount(f);
    return f;
}

void Timer::start(std::optional<double> d) {
    // Without a positive duration, the timer resumes with its old elapsed time and duration.
    if (d && *d > 0) {
        elapsed = 0;
        duration = *d;
    }
    running = true;
}

// Leaves running untouched, so a running timer carries on from zero.
void Timer::reset() {
    elapsed = 0;
    _innerVis->set_shareOwnerTransform(false);
    _innerVis->set_alpha(1);
    setFillAmount(0);
}

void Timer::update(double dt) {
    QORObject::update(dt);
    if (!running) return;
    elapsed += dt;
    // Elapsed may pass duration; clamping then keeps the disc full.
    if (duration > 0) setFillAmount(elapsed / duration);
    // Alpha starts at 0.75 and swings between 0.5 and 1 once per second.
    if (elapsed >= flashAfter)
        _innerVis->set_alpha(
            std::clamp(1 - 0.25 * (std::sin(2 * std::numbers::pi * (elapsed - flashAfter)) + 1), 0.0, 1.0));
}

}  // namespace kqcore::ui
