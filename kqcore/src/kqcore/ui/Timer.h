// A blue disc whose yellow sector grows clockwise from twelve o'clock with elapsed time, and that
// can flash after a set time. It never stops by itself.
#pragma once

#include "qorkit/QORObject.h"

#include <limits>
#include <optional>

namespace qorkit::display {
class QORVisual;
}
namespace qorkit::sys::flash {
class Draw;
}

namespace kqcore::ui {

class Timer : public qorkit::QORObject {
public:
    static constexpr double INSET = 5;

    using qorkit::QORObject::init;
    void init() override { init(50.0); }
    virtual void init(double radius);

    double duration = 0;
    double elapsed = 0;
    bool running = false;
    double flashAfter = std::numeric_limits<double>::infinity();
    qorkit::Ref<qorkit::sys::flash::Draw> _inner;
    double _radius = 50;
    qorkit::display::QORVisual* _innerVis = nullptr;  // held by the component chain

    bool get_complete() const { return elapsed >= duration; }
    double get_filled() const { return elapsed / duration; }
    double set_filled(double f);
    void setFillAmount(double f);
    void setAmount(double f);
    void start(std::optional<double> duration = std::nullopt);
    void stop() { running = false; }
    void reset();
    void update(double dt) override;
};

}  // namespace kqcore::ui
