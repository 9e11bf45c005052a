/*
 * Turns a fractional scroll position into places on half an ellipse for a limited number of slots.
 * Adding an object, scrolling and joining a world lead to layout, which hides every object and
 * then shows, scales and places those that fall into a slot. An animated scroll runs through the
 * tween, which update advances and feeds back into set_scrollPosition.
 */
#include "kqcore/ui/ObjectSpinner.h"

#include "kqcore/Log.h"

#include "qorkit/geom/QORRect.h"
#include "qorkit/tween/QOREasing.h"
#include "qorkit/tween/QORTweenedFloat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kqcore::ui {

using qorkit::QORObject;
using qorkit::Ref;

void ObjectSpinner::init(double xRadius, double yRadius, int capacity, double itemRadius) {
    _xRadius = xRadius;
    _yRadius = yRadius;
    _capacity = capacity;
    _scrollPositionTween = qorkit::make<qorkit::tween::QORTweenedFloat>(0.0, 0.0);
    QORObject::init(Ref<qorkit::RefCounted>());
    // The box covers the arc plus itemRadius above and below. A positive yRadius bends the arc
    // upwards, so with yRadius 50 and itemRadius 20 it runs from -70 to 20; with -50 it runs from
    // -20 to 70.
    const double d = 2 * itemRadius + std::fabs(yRadius);
    const double top = yRadius < 0 ? -itemRadius : itemRadius - d;
    shape = qorkit::make<qorkit::geom::QORRect>(-xRadius, top, 2 * xRadius, d);
}

void ObjectSpinner::addObjectToSpinner(const Ref<QORObject>& object) {
    objects.push_back(object);
    add(object);
    // The last bit is forced on to keep the number of slots odd, so that one slot is the exact
    // middle: 4 objects give 5 slots.
    _totalToDisplay = std::min(static_cast<int>(objects.size()), _capacity) | 1;
    layout(scrollPosition);
}

double ObjectSpinner::set_scrollPosition(double p) {
    if (p != scrollPosition) {
        scrollPosition = p;
        layout(p);
    }
    return p;
}

void ObjectSpinner::setScrollPosition(double p, double duration) {
    if (duration > 0) _scrollPositionTween->init(scrollPosition, p, duration, qorkit::tween::QOREasing::quadraticEaseOut);
    else set_scrollPosition(p);
}

void ObjectSpinner::scrollBy(double dx) {
    if (_totalToDisplay < 3 || _xRadius == 0) {
        // One slot has no spacing to turn by.
        Log::warn("Spinner with " + std::to_string(objects.size()) + " objects cannot be turned");
        return;
    }
    // Converts points to slots. With _xRadius 300 and 7 slots the spacing is 600 / 6 = 100, so a
    // dx of 50 turns by half an object.
    set_scrollPosition(scrollPosition + dx / (2 * _xRadius / (_totalToDisplay - 1)));
}

bool ObjectSpinner::get_animating() const { return !_scrollPositionTween->get_complete(); }

void ObjectSpinner::update(double dt) {
    QORObject::update(dt);
    if (_scrollPositionTween->get_complete()) return;
    _scrollPositionTween->update(dt);
    set_scrollPosition(_scrollPositionTween->current);
}

void ObjectSpinner::added() {
    QORObject::added();
    // layout does nothing without a world, so whatever was added before this moment gets its first
    // placement here.
    layout(scrollPosition);
}

int ObjectSpinner::getRealIndex(int index, int length) {
    if (length <= 0) return 0;
    // The remainder takes the sign of index, so -1 with length 5 gives -1 and is moved up to 4.
    const int r = index % length;
    return r < 0 ? r + length : r;
}

void ObjectSpinner::layout(double p) {
    if (!world) return;
    if (objects.empty()) {
        Log::warn("Spinner without objects has nothing to lay out");
        return;
    }
    // Rounds to the nearest object: 2.25 gives centre 2 and frac 0.25, while 2.5 gives centre 3
    // and frac -0.5.
    const int centre = static_cast<int>(std::floor(p + 0.5));
    const double frac = p - centre;
    // Objects that get no slot below stay hidden by this.
    for (const Ref<QORObject>& o : objects) o->set_alpha(0);
    const int half = _totalToDisplay / 2;
    const int n = static_cast<int>(objects.size());
    // A single slot has no spacing (pi / 0): it sits at the centre of the arc.
    const double step = _totalToDisplay > 1 ? std::numbers::pi / (_totalToDisplay - 1) : 0;
    for (int k = 0; k < _totalToDisplay; ++k) {
        // Slots run from the right end (0) to the left end (-pi). With 7 slots and frac 0.25 the
        // step is 30 degrees, so slot 0 sits at 7.5 and the middle one at -82.5.
        const double angle = _totalToDisplay > 1 ? (frac - k) * step : -std::numbers::pi / 2;
        const int index = getRealIndex(centre - half + k, n);
        QORObject& o = *objects[std::size_t(index)];
        o.setPosition(std::cos(angle) * _xRadius, std::sin(angle) * _yRadius);
        o.set_state(k - half);
        // Depth factor: 1 at the middle of the arc and 0.5 at its ends, where an object has half
        // scale and a quarter of the alpha.
        const double t = (1 - std::sin(angle)) * 0.5;
        if (k != half) {
            o.set_alpha(t * t);
            o.setScale(t, t);
            o.set_zIndex(static_cast<int>(std::floor(t * 100)));
            continue;
        }
        if (onSelectedIndexChange && index != _selectedObjectIndex) {
            // Stored before the callback runs, so a callback that reads the selection sees the new
            // index.
            _selectedObjectIndex = index;
            onSelectedIndexChange(this, index);
        }
        _selectedObjectIndex = index;
        const double alpha = std::min(1.0, 2 * std::fabs(frac));
        o.set_alpha(alpha);
        o.setScale(t * alpha, t * alpha);
    }
}

}  // namespace kqcore::ui
