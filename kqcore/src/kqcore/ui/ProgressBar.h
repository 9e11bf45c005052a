// A rounded bar that fills in yellow from the left, with an optional round icon at its left end;
// with an icon, any progress above 0 shows at least a fifth of the bar.
#pragma once

#include "qorkit/QORObject.h"

namespace qorkit::display {
class QORVisual;
}

namespace kqcore::ui {

class ProgressBar : public qorkit::QORObject {
public:
    using qorkit::QORObject::init;
    virtual void init(int width, int height);

    double progress = 0;
    qorkit::Ref<qorkit::RefCounted> icon;
    qorkit::display::QORVisual* _bar = nullptr;  // visuals are held by the component chain
    qorkit::display::QORVisual* _iconVis = nullptr;
    qorkit::display::QORVisual* _iconBackVis = nullptr;
    double _barMinimumProgress = 0;

    double set_progress(double p);
    const qorkit::Ref<qorkit::RefCounted>& set_icon(const qorkit::Ref<qorkit::RefCounted>& graphic);
};

}  // namespace kqcore::ui
