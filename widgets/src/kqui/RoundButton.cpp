// Circles, icon fitting and state backgrounds of the round button.
#include "kqui/RoundButton.h"

#include "kqui/Style.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/sys/flash/Draw.h"

#include <cmath>

namespace kqui {

using qorkit::Dynamic;
using qorkit::make;
using qorkit::Ref;
using qorkit::RefCounted;

// Draws a round background from a style, fits an icon inside it and swaps the background when the
// button's state changes. init adds the background before the icon, because scaleIcon measures the
// background and does nothing without it. addBackgroundState draws with the radius that init
// stored, and set_state picks from the drawings it leaves, so both belong after init.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<RoundButton>("kqui.RoundButton", "kqui.Button")
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              return Ref<RefCounted>(make<RoundButton>(qorkit::ClassRegistry::numberArg(a, 0),
                                                                       a.size() > 1 ? a[1].asRef() : Ref<RefCounted>(),
                                                                       a.size() > 2 ? a[2] : Dynamic()));
                          }));

Dynamic RoundButton::DEFAULT_STYLE() { return Dynamic::object({{"outlineWidth", 0}, {"fillColor", -1}}); }

RoundButton::RoundButton() = default;
RoundButton::~RoundButton() = default;

void RoundButton::init(double radius, const Ref<RefCounted>& icon, const Dynamic& style) {
    // The old values go before the base init, so a virtual call made from there would not meet the
    // backgrounds of an earlier init.
    iconVisual.reset();
    _radius = 0;
    _backgroundStates.reset();
    iconPadding = 5;
    Button::init();
    _radius = radius;
    addVisual(buildBackground(style.isNullOrUndefined() ? DEFAULT_STYLE() : style, radius))->setAnchorDefault();
    if (icon) set_icon(icon);
}

Ref<qorkit::sys::flash::Draw> RoundButton::buildBackground(const Dynamic& style, double radius) {
    auto d = make<qorkit::sys::flash::Draw>();
    double w = 0;
    // The outline is a full disc with the smaller fill disc on top, which leaves a ring centred on
    // the radius: radius 40 and width 6 give discs of 43 and 37. Without outlineColor the width
    // stays 0 and the fill takes the full radius.
    if (Style::has(style, "outlineColor")) {
        const uint32_t c = Style::color(style, "outlineColor", 0);
        if (Style::has(style, "outlineWidth")) w = Style::number(style, "outlineWidth", 0);
        if (w > 0) d->fillColor(c & 0xFFFFFF, Style::opacityOf(c)).circle(0, 0, radius + w * 0.5);
    }
    if (Style::has(style, "fillColor")) {
        const uint32_t c = Style::color(style, "fillColor", 0);
        d->fillColor(c & 0xFFFFFF, Style::opacityOf(c)).circle(0, 0, radius - w * 0.5);
    }
    return d;
}

void RoundButton::addBackgroundState(int state, const Dynamic& style) {
    Ref<qorkit::sys::flash::Draw> d = buildBackground(style, _radius);
    if (!_backgroundStates) _backgroundStates.emplace();
    if (state < 0) return;
    // Growing the list leaves null entries in the gaps, which set_state skips: a first call with
    // state 1 makes two entries, and entry 0 is null.
    if (std::size_t(state) >= _backgroundStates->size()) _backgroundStates->resize(std::size_t(state) + 1);
    (*_backgroundStates)[std::size_t(state)] = d;
}

Ref<RefCounted> RoundButton::get_icon() const { return iconVisual ? iconVisual->asset : Ref<RefCounted>(); }

const Ref<RefCounted>& RoundButton::set_icon(const Ref<RefCounted>& icon) {
    if (!iconVisual) iconVisual = Ref<qorkit::display::QORVisual>(addVisual(Ref<RefCounted>()));
    iconVisual->setAsset(icon);
    scaleIcon();
    return icon;
}

double RoundButton::set_iconPadding(double value) {
    iconPadding = value;
    scaleIcon();
    return value;
}

void RoundButton::scaleIcon() {
    if (!iconVisual || !iconVisual->asset || !visual) return;
    const double aw = iconVisual->assetBounds.width, ah = iconVisual->assetBounds.height;
    const double diagonal = std::sqrt(aw * aw + ah * ah);
    if (diagonal <= 0) return;
    // An icon of 30 by 40 has a diagonal of 50; in a circle 80 high with a padding of 5 the scale
    // is 70 / 50 = 1.4.
    const double s = (visual->bounds.height - 2 * iconPadding) / diagonal;
    iconVisual->setScale(s, s);
}

int RoundButton::set_state(int value) {
    if (_backgroundStates && value >= 0 && std::size_t(value) < _backgroundStates->size() &&
        (*_backgroundStates)[std::size_t(value)] && visual) {
        // The old state is still in place here, as the base call comes last. Leaving state 0 saves
        // the drawing on show in entry 0, so a later return to 0 finds it again.
        if (state == 0) (*_backgroundStates)[0] = cast<qorkit::sys::flash::Draw>(visual->asset);
        visual->setAsset((*_backgroundStates)[std::size_t(value)]);
    }
    return Button::set_state(value);
}

}  // namespace kqui
