// Value, stepping and dragging of the slider.
#include "kqui/Slider.h"

#include "kqcore/ui/SliderTrack.h"

#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"


namespace kqui {

using qorkit::make;
using qorkit::Ref;
using qorkit::RefCounted;
using qorkit::ui::QORUIEvent;

// Turns presses and drags on a bar into a value and places the handle to match. The input handlers
// convert the pointer's world position to a fraction of the track and pass the result to
// set_value, which the setters for the limits and the step also call. set_value snaps, moves the
// handle and emits onChange, so it needs the handle that init creates.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Slider>("kqui.Slider", "qorkit.QORObject")
                          .argsFactory([](const std::vector<qorkit::Dynamic>& a) {
                              const double radius = a.size() > 1 && a[1].isNumber() ? a[1].asFloat() : 40;
                              const int bar = a.size() > 2 && a[2].isNumber() ? a[2].asInt() : 20;
                              return Ref<RefCounted>(make<Slider>(qorkit::ClassRegistry::numberArg(a, 0), radius, bar));
                          }));

Slider::Slider() = default;
Slider::~Slider() = default;

void Slider::init(double width, double ballRadius, int barHeight) {
    min = 0;
    max = 1;
    value = 0;
    stepBy = 0;
    _tempVec2 = make<qorkit::geom::QORVector2D>();
    QORObject::init(Ref<RefCounted>());
    // The handle's centre keeps one radius away from both ends: width 400 and radius 40 leave 320
    // of travel, from x 40 to 360.
    _slideWidth = width - 2 * ballRadius;
    _ballRadius = ballRadius;

    auto bar = make<qorkit::sys::flash::Draw>(0xFF7E64ABu);
    bar->rectangle(0, ballRadius - barHeight * 0.5, width, barHeight, barHeight * 0.5);
    addVisual(bar)->setAnchorDefault();

    auto ball = make<qorkit::sys::flash::Draw>(0xFFEF6596u);
    ball->fillColor(0xFFEF6596u, 1).circle(0, 0, ballRadius);
    _ball = make<qorkit::QORObject>(Ref<RefCounted>(ball));
    addObject(_ball.get());
    _ball->setPosition(ballRadius, ballRadius);

    shape = make<qorkit::geom::QORRect>(0, 0, width, 2 * ballRadius);
    auto listener = make<qorkit::ui::QORUIEventListener>();
    _links.add(listener->onInputDown.connect([this](QORUIEvent* e) { inputDown(e); }));
    _links.add(listener->onInputMove.connect([this](QORUIEvent* e) { inputMove(e); }));
    _links.add(listener->onInputUp.connect([this](QORUIEvent* e) { inputUp(e); }));
    // A release outside the slider ends the drag as well, so onEnd still fires.
    _links.add(listener->onInputUpOutside.connect([this](QORUIEvent* e) { inputUp(e); }));
    add(listener.get());
}

double Slider::set_min(double v) {
    min = v;
    // Fits the current value to the new limit, which can emit onChange before this returns.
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

double Slider::set_value(double v) {
    v = kqcore::ui::SliderTrack::snap(v, min, max, stepBy);
    // A range or a track of no length has one place for the handle: its start.
    const double along = kqcore::ui::SliderTrack::offsetFor(v, min, max, _slideWidth).value_or(0);
    _ball->setPosition(along + _ballRadius, _ball->get_position().y);
    // The handle has moved by now even if the value is the same, since new limits can shift it.
    // The value is stored before the emit, so listeners read the new one.
    if (v != value) {
        value = v;
        onChange.emit(this);
    }
    return v;
}

void Slider::updateValueForInputPosition(const qorkit::geom::QORVector2D& point) {
    convertWorldToLocal(point, *_tempVec2);
    // Reverses the placement in set_value: x 200 with radius 40 and travel 320 gives 0.5. A press
    // near an end can give a fraction below 0 or above 1, which is left to the snap in set_value.
    const double fraction = _slideWidth > 0 ? (_tempVec2->x - _ballRadius) / _slideWidth : 0;
    set_value(min + (max - min) * fraction);
}

void Slider::inputDown(QORUIEvent* e) {
    // The value changes before onStart, so the first onChange of a drag can come ahead of it.
    updateValueForInputPosition(*e->position);
    onStart.emit(this);
}

void Slider::inputMove(QORUIEvent* e) { updateValueForInputPosition(*e->position); }

void Slider::inputUp(QORUIEvent*) { onEnd.emit(this); }

}  // namespace kqui
