/*
 * Layers two fills behind an unfilled rounded frame and shows progress by scaling the upper one
 * horizontally. Setting an icon also changes how set_progress maps its value, through
 * _barMinimumProgress. init must come first, as it creates the fill that set_progress scales.
 */
#include "kqcore/ui/ProgressBar.h"

#include "kqcore/ui/UIConsts.h"

#include "qorkit/display/DrawBase.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"

#include <algorithm>

namespace kqcore::ui {

using qorkit::Ref;
using qorkit::display::QORVisual;
using qorkit::sys::flash::Draw;

void ProgressBar::init(int width, int height) {
    Ref<Draw> frame = qorkit::make<Draw>(qorkit::display::DrawBase::NO_FILL, 5.0, UIConsts::COLOR_BACKGROUND);
    frame->rectangle(0, 0, width, height, 13);
    QORObject::init(frame);
    // For the screen listing: the fill's width there is the progress a child sees.
    name = "progress";
    visual->setAnchor(0, 0);
    auto fill = [this, width, height](uint32_t colour, int z) {
        Ref<Draw> d = qorkit::make<Draw>(colour);
        d->rectangle(0, 0, width - 4, height - 4);
        QORVisual* v = addVisual(d);
        v->setAnchor(0, 0);
        v->setPosition(4, 4);
        v->set_zIndex(z);
        return v;
    };
    // The negative z values keep the dark track lowest and the moving fill between it and the
    // frame.
    fill(UIConsts::COLOR_BACKGROUND_DARKER, -2);
    _bar = fill(UIConsts::COLOR_FOREGROUND, -1);
}

double ProgressBar::set_progress(double p) {
    p = std::clamp(p, 0.0, 1.0);
    // Squeezes the value into the part of the bar beyond the icon: with a minimum of 0.2, 0.5
    // becomes 0.2 + 0.5 * 0.8 = 0.6. An exact 0 stays empty. The field and the return value hold
    // this mapped number.
    if (p > 0 && _barMinimumProgress > 0) p = _barMinimumProgress + p * (1 - _barMinimumProgress);
    _bar->setScale(p, 1);
    progress = p;
    return p;
}

const Ref<qorkit::RefCounted>& ProgressBar::set_icon(const Ref<qorkit::RefCounted>& graphic) {
    if (graphic && _iconVis) {
        // A second icon reuses the visuals already there and only swaps the picture.
        _iconVis->setAsset(graphic);
    } else if (graphic) {
        Ref<Draw> back = qorkit::make<Draw>(UIConsts::COLOR_BACKGROUND);
        back->circle(0, 0, 40);
        _iconBackVis = addVisual(back);
        _iconVis = addVisual(graphic);
        const double y0 = visual->bounds.height / 2;
        _iconBackVis->setPosition(y0 - 40, y0);
        _iconVis->setPosition(y0 - 40, y0);
        _barMinimumProgress = 0.2;
    } else if (_iconVis && _iconBackVis) {
        removeComponent(_iconVis);
        removeComponent(_iconBackVis);
        // The pointers do not own the visuals, so they are cleared once these are removed; a later
        // icon then builds new ones.
        _iconVis = _iconBackVis = nullptr;
        _barMinimumProgress = 0;
    }
    icon = graphic;
    return icon;
}

}  // namespace kqcore::ui
