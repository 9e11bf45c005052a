// A horizontal bar with a round handle that the user drags. The value runs from min to max,
// optionally in steps of stepBy (multiples of the step counted from 0, halves rounded up), and
// onStart, onChange and onEnd report a drag. A press jumps the handle to the press point.
#pragma once

#include "kqui/SignalLinks.h"
#include "qorkit/QORObject.h"
#include "qorkit/core/QORSignal.h"

namespace qorkit::ui {
class QORUIEvent;
}

namespace kqui {

class Slider : public qorkit::QORObject {
public:
    using Signal = qorkit::core::QORSignal1<Slider*>;

    double min = 0;
    double max = 1;
    double value = 0;
    double stepBy = 0;
    Signal onStart;
    Signal onChange;
    Signal onEnd;
    qorkit::Ref<qorkit::QORObject> _ball;
    double _ballRadius = 0;
    qorkit::Ref<qorkit::geom::QORVector2D> _tempVec2;
    double _slideWidth = 0;

    Slider();
    ~Slider() override;
    using qorkit::QORObject::init;
    virtual void init(double width, double ballRadius = 40, int barHeight = 20);

    double set_min(double v);
    double set_max(double v);
    double set_stepBy(double v);
    double set_value(double v);
    void updateValueForInputPosition(const qorkit::geom::QORVector2D& point);

    void inputDown(qorkit::ui::QORUIEvent* event);
    void inputMove(qorkit::ui::QORUIEvent* event);
    void inputUp(qorkit::ui::QORUIEvent* event);

private:
    SignalLinks _links;
};

}  // namespace kqui
