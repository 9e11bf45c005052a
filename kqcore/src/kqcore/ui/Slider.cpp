/*
 * Builds a draggable ball on a track and turns pointer positions into a value. Every change goes
 * through set_value, which snaps the number and places the ball through SliderTrack, so presses,
 * moves and the range setters all obey the same rules. The setters move the ball, so init must
 * have run first.
 */
#include "kqcore/ui/Slider.h"

#include "kqcore/Log.h"
#include "kqcore/ui/SliderTrack.h"
#include "kqcore/ui/UIConsts.h"

#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/geom/QORTransform.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"


namespace kqcore::ui {

using qorkit::Ref;
using qorkit::sys::flash::Draw;
using qorkit::ui::QORUIEvent;

void Slider::init(double width, double radius) {
    QORObject::init(Ref<qorkit::RefCounted>());
    // The ball's centre travels from radius to width - radius: width 240 and radius 20 leave 200
    // units of travel.
    _slideWidth = width - 2 * radius;
    _ballRadius = radius;
    Ref<Draw> track = qorkit::make<Draw>(UIConsts::COLOR_BACKGROUND_DARKER);
    track->rectangle(0, radius - 5, width, 10, 5);
    addVisual(track)->setCustomAnchor(0, 0);
    Ref<Draw> ball = qorkit::make<Draw>(UIConsts::COLOR_BACKGROUND);
    ball->circle(0, 0, radius);
    _ball = qorkit::make<QORObject>(Ref<qorkit::RefCounted>(ball));
    add(_ball);
    _ball->setPosition(radius, radius);
    shape = qorkit::make<qorkit::geom::QORRect>(0, 0, width, 2 * radius);
    Ref<qorkit::ui::QORUIEventListener> listener = qorkit::make<qorkit::ui::QORUIEventListener>();
    listener->onInputDown.connect([this](QORUIEvent* e) { inputDown(e); });
    listener->onInputMove.connect([this](QORUIEvent* e) { inputMove(e); });
    listener->onInputUp.connect([this](QORUIEvent* e) { inputUp(e); });
    // A release outside the slider also emits onEnd, so a drag that wanders off still finishes.
    listener->onInputUpOutside.connect([this](QORUIEvent* e) { inputUp(e); });
    add(listener);
}

double Slider::set_value(double x) {
    x = SliderTrack::snap(x, min, max, stepBy);
    // An empty range or a track no longer than the ball leaves the ball at the left end.
    std::optional<double> along = SliderTrack::offsetFor(x, min, max, _slideWidth);
    if (!along) Log::warn("Slider with an empty range or no room to slide keeps its ball at the start");
    _ball->setPosition(_ballRadius + along.value_or(0), _ball->get_position().y);
    // Compares snapped values, so dragging within one step emits nothing.
    if (x != value) onChange.emit(this);
    value = x;
    return value;
}

// Reapplying the value clamps it to the new range and moves the ball, which can emit onChange.
double Slider::set_min(double v) {
    min = v;
    set_value(value);
    return min;
}

double Slider::set_max(double v) {
    max = v;
    set_value(value);
    return max;
}

double Slider::set_stepBy(double v) {
    stepBy = v;
    set_value(value);
    return stepBy;
}

double Slider::updateValueForInputPosition(const qorkit::geom::QORVector2D& position) {
    convertWorldToLocal(position, _tempVec2);
    if (_slideWidth <= 0) {
        Log::warn("Slider too narrow for its ball ignores input");
        return value;
    }
    // With 200 units of travel, radius 20 and range 0 to 10, local x 70 gives 2.5; a step of 1
    // snaps that to 3 and puts the ball at 80.
    return set_value(min + (max - min) * (_tempVec2.x - _ballRadius) / _slideWidth);
}

void Slider::inputDown(QORUIEvent* event) {
    if (event) updateValueForInputPosition(*event->position);
    onStart.emit(this);
}

void Slider::inputMove(QORUIEvent* event) {
    if (event) updateValueForInputPosition(*event->position);
}

void Slider::inputUp(QORUIEvent*) { onEnd.emit(this); }

}  // namespace kqcore::ui
