/*
 * Fans a set of views out around the first one and lets a single listener, created in init, both
 * widen the fan while the pointer is over it and supply the signal for a press.
 */
#include "kqcore/ui/InventoryGroupButton.h"

#include "qorkit/QORAnimator.h"
#include "qorkit/QORGroup.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

#include <cmath>

namespace kqcore::ui {

using qorkit::QORObject;
using qorkit::Ref;

void InventoryGroupButton::init(const std::vector<Ref<QORObject>>& objects) {
    QORObject::init(Ref<qorkit::RefCounted>());
    for (const Ref<QORObject>& o : objects) add(o);
    Ref<qorkit::ui::QORUIEventListener> listener = qorkit::make<qorkit::ui::QORUIEventListener>();
    _listener = listener.get();
    add(listener);
    _listener->onInputEnter.connect([this](qorkit::ui::QORUIEvent* e) { enter(e); });
    _listener->onInputExit.connect([this](qorkit::ui::QORUIEvent* e) { exit(e); });
    layout(COLLAPSED_SEPARATION);
}

// Fires on input down, not on release; _listener is null until init has run, so connect only after
// that.
qorkit::core::QORSignal1<qorkit::ui::QORUIEvent*>& InventoryGroupButton::get_onActivate() const {
    return _listener->onInputDown;
}

// Odd children go right and even ones left, a step further per pair: at separation 40, children 1
// to 4 sit at x 40, -40, 80 and -80. Child 0 keeps its own position.
void InventoryGroupButton::layout(double separation) {
    int i = 0;
    for (const Ref<QORObject>& child : *children) {
        if (i == 0) {
            child->setScale(1, 1);
            child->set_zIndex(4);
        } else {
            const double side = i % 2 ? 1 : -1;
            child->setPosition(side * std::ceil(i / 2.0) * separation, 0);
            child->set_rotation(side * 0.3);
            child->setScale(0.8, 0.8);
            child->set_zIndex(1);
        }
        ++i;
    }
}

void InventoryGroupButton::enter(qorkit::ui::QORUIEvent*) { setExpanded(true, true); }

void InventoryGroupButton::exit(qorkit::ui::QORUIEvent*) { setExpanded(false, true); }

void InventoryGroupButton::setExpanded(bool expanded, bool animate) {
    if (animate) qorkit::QORAnimator::start(0.3, 0.0);
    layout(expanded ? EXPANDED_SEPARATION : COLLAPSED_SEPARATION);
    if (animate) qorkit::QORAnimator::end();
}

// The point goes to the children unchanged, so gaps between fanned views do not count as a hit.
bool InventoryGroupButton::hitTest(const qorkit::geom::QORVector2D& point, bool pixelTest) {
    for (const Ref<QORObject>& child : *children)
        if (child->hitTest(point, pixelTest)) return true;
    return false;
}

}  // namespace kqcore::ui
