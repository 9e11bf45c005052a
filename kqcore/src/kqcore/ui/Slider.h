// A horizontal track with a round ball dragged to pick a value between a minimum and a maximum,
// optionally in steps.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/core/QORSignal.h"
#include "qorkit/geom/QORVector2D.h"

namespace qorkit::ui {
class QORUIEvent;
}

namespace kqcore::ui {

class Slider : public qorkit::QORObject {
public:
    using Signal = qorkit::core::QORSignal1<Slider*>;

    using qorkit::QORObject::init;
    virtual void init(double width, double ballRadius = 20);

    double min = 0;
    double max = 1;
    double value = 0;
    double stepBy = 0;
    Signal onStart;
    Signal onChange;
    Signal onEnd;
    qorkit::Ref<qorkit::QORObject> _ball;
    double _ballRadius = 20;
    qorkit::geom::QORVector2D _tempVec2;
    double _slideWidth = 0;

    double set_value(double x);
    double set_min(double v);
    double set_max(double v);
    double set_stepBy(double v);
    double updateValueForInputPosition(const qorkit::geom::QORVector2D& position);
    void inputDown(qorkit::ui::QORUIEvent* event);
    void inputMove(qorkit::ui::QORUIEvent* event);
    void inputUp(qorkit::ui::QORUIEvent* event);
};

}  // namespace kqcore::ui
