// Layout on the arc, wrapping and easing of the object spinner.
#include "kqui/ObjectSpinner.h"

#include "qorkit/geom/QORRect.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/tween/QOREasing.h"
#include "qorkit/tween/QORTweenedFloat.h"

#include <cmath>
#include <numbers>

namespace kqui {

using qorkit::make;
using qorkit::Ref;
using qorkit::RefCounted;

// Spreads objects over a half ellipse and turns them past its middle slot as a scroll position
// changes. One unit of scroll is one object, and indexes wrap, so the position is unbounded.
// Dragging, snapping and tween steps all end in layout, which places the visible slots, records
// each object's slot offset in its state and reports a new middle object. Layout does nothing
// until the spinner is in a world, so entering one triggers it.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<ObjectSpinner>("kqui.ObjectSpinner", "qorkit.QORObject")
                          .argsFactory([](const std::vector<qorkit::Dynamic>& a) {
                              using R = qorkit::ClassRegistry;
                              // A missing or non-numeric capacity falls back to 7.
                              const int capacity = a.size() > 2 && a[2].isNumber() ? int(a[2].asFloat()) : 7;
                              return Ref<RefCounted>(make<ObjectSpinner>(R::numberArg(a, 0), R::numberArg(a, 1),
                                                                         capacity, R::numberArg(a, 3)));
                          }));

ObjectSpinner::ObjectSpinner() = default;
ObjectSpinner::~ObjectSpinner() = default;

void ObjectSpinner::init(double xRadius_, double yRadius_, int capacity, double itemRadius) {
    _scrollPositionTween = make<qorkit::tween::QORTweenedFloat>(0.0, 0.0, 0.0);
    QORObject::init(Ref<RefCounted>());
    xRadius = xRadius_;
    yRadius = yRadius_;
    _capacity = capacity;
    // Covers the arc plus the item radius, whichever way it bends. With yRadius 100 and itemRadius
    // 30 the box runs from -130 to 30; with yRadius -100, from -30 to 130.
    const double y = yRadius >= 0 ? -(itemRadius + yRadius) : -itemRadius;
    shape = make<qorkit::geom::QORRect>(-xRadius, y, 2 * xRadius, 2 * itemRadius + std::abs(yRadius));
}

void ObjectSpinner::addObjectToSpinner(const Ref<qorkit::QORObject>& object) {
    objects.push_back(object);
    addObject(object.get());
    // Setting the lowest bit makes the count odd, so there is a true middle slot: 4 objects give 5
    // slots, and one object is then visited twice.
    _totalToDisplay = std::min(int(objects.size()), _capacity) | 1;
    layout(scrollPosition);
}

double ObjectSpinner::set_scrollPosition(double value) {
    if (value != scrollPosition) {
        scrollPosition = value;
        layout(value);
    }
    return value;
}

void ObjectSpinner::setScrollPosition(double value, std::optional<double> duration) {
    if (duration && *duration > 0) {
        _scrollPositionTween->init(scrollPosition, value, *duration, &qorkit::tween::QOREasing::quadraticEaseOut);
        return;
    }
    set_scrollPosition(value);
}

void ObjectSpinner::scrollBy(double dx) {
    // With one slot the whole arc is one object wide.
    const double slots = _totalToDisplay > 1 ? _totalToDisplay - 1 : 1;
    // Converts pointer distance to objects: xRadius 300 and 7 slots make a step 100 wide, so dx 50
    // scrolls by 0.5.
    set_scrollPosition(scrollPosition + dx / (xRadius * 2 / slots));
}

int ObjectSpinner::getRealIndex(int index, int count) {
    if (count <= 0) return 0;
    const int r = index % count;
    // The remainder of a negative index is negative in C++, so -1 of 5 becomes 4.
    return r < 0 ? r + count : r;
}

void ObjectSpinner::layout(double x) {
    if (!world || objects.empty()) return;
    const int nearest = int(std::floor(x + 0.5));
    // Objects without a slot in this pass stay hidden.
    for (const Ref<qorkit::QORObject>& o : objects) o->set_alpha(0);
    const int n = _totalToDisplay, half = n / 2, count = int(objects.size());
    // A single slot is the middle one, straight below the centre of the arc.
    const double step = n > 1 ? std::numbers::pi / (n - 1) : 0;
    int index = getRealIndex(nearest - half, count);
    for (int m = 0; m < n; ++m, index = getRealIndex(index + 1, count)) {
        qorkit::QORObject& o = *objects[std::size_t(index)];
        // Slot 0 is at the right end and later slots go left. The fraction x - nearest shifts them
        // all, so a growing position moves objects to the right.
        const double angle = n > 1 ? step * ((x - nearest) - m) : -std::numbers::pi * 0.5;
        o.setPosition(std::cos(angle) * xRadius, std::sin(angle) * yRadius);
        o.set_state(m - half);
        // Is 1 at the middle of the arc and 0.5 at its ends, where objects get half scale and
        // alpha 0.25.
        const double f = 1 - (std::sin(angle) * 0.5 + 0.5);
        if (m != half) {
            o.set_alpha(f * f);
            o.setScale(f);
            o.set_zIndex(int(std::floor(f * 100)));
            continue;
        }
        // The callback runs before the field is updated, so during the call the field still holds
        // the previous index.
        if (onSelectedIndexChange && index != _selectedObjectIndex) onSelectedIndexChange(this, index);
        _selectedObjectIndex = index;
        // The middle object is invisible at rest and reaches full alpha halfway between two
        // positions, where the selection changes.
        o.set_alpha(2 * std::abs(x - nearest));
        o.setScale(f * o.get_alpha());
    }
}

bool ObjectSpinner::get_animating() const { return !_scrollPositionTween->get_complete(); }

void ObjectSpinner::added() {
    QORObject::added();
    layout(scrollPosition);
}

void ObjectSpinner::update(double dt) {
    QORObject::update(dt);
    if (_scrollPositionTween->get_complete()) return;
    _scrollPositionTween->update(dt);
    if (_scrollPositionTween->current != scrollPosition) {
        scrollPosition = _scrollPositionTween->current;
        layout(scrollPosition);
    }
}

}  // namespace kqui
