// FrontEndController: modals over the dimming overlay and their queue.
#include "vuz/FrontEndController.h"

#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORWorld.h"
#include "qorkit/tween/QORTween.h"
#include "qorkit/ui/QORUIEventListener.h"
#include "qorkit/ui/QORUIEventNotifier.h"

#include <algorithm>

namespace vuz {

using qorkit::QORObject;
using qorkit::Ref;

// Shows one modal at a time over a dimming overlay and keeps the others waiting in order. _modal
// is the one on display and _modals the queue; a new modal goes on display when _modal is empty,
// and dismissing the current one brings up the next. Arriving and leaving animations are each
// counted as a transition, which blocks input until they end. The overlay stays up while one modal
// hands over to another and fades when none is left, and the keys then go back to the screen's
// field.
void FrontEndController::presentModal(const Ref<QORObject>& obj, int style, ModalEntry::Callback onPresent,
                                      ModalEntry::Callback onDismiss, int options) {
    auto entry = qorkit::make<ModalEntry>();
    entry->obj = obj;
    entry->style = style;
    entry->onPresent = std::move(onPresent);
    entry->onDismiss = std::move(onDismiss);
    entry->options = options;
    _presentModalEntry(entry);
}

void FrontEndController::_presentModalEntry(const Ref<ModalEntry>& entry) {
    if (_modal) {
        _modals.push_back(entry);
        return;
    }
    setOverlayVisible(true);
    if (entry->obj) addObject(entry->obj.get());
    // Must be set before layoutCurrentModal, which works on _modal, and it also tells a fade-out
    // of the overlay still running not to remove it.
    _modal = entry;
    layoutCurrentModal();
    // Counted before the animation is started, so its completion has a count to take off.
    incTransition();
    qorkit::Weak<FrontEndController> self(this);
    ModalEntry::Callback onPresent = entry->onPresent;
    VuzUtils::applyStyle(entry->obj.get(), entry->style, nullptr, true, [self, onPresent](QORObject* obj) {
        FrontEndController* c = self.get();
        if (!c) return;
        // The count drops before onPresent runs, so the callback finds input open again unless
        // another transition is running.
        c->decTransition();
        if (onPresent) onPresent(obj);
    });
    // With no object there is no animation to wait for, so the count is given back at once.
    if (!entry->obj) decTransition();
}

// Null means the modal on display. A modal still in the queue is simply taken out, with no
// animation and no onDismiss, and an unknown object is ignored.
void FrontEndController::dismissModal(QORObject* obj) {
    if (!_modal) return;
    if (obj && obj != _modal->obj.get()) {
        auto it = std::find_if(_modals.begin(), _modals.end(), [obj](const Ref<ModalEntry>& e) { return e->obj.get() == obj; });
        if (it != _modals.end()) _modals.erase(it);
        return;
    }
    Ref<ModalEntry> next;
    if (!_modals.empty()) {
        next = _modals.front();
        _modals.erase(_modals.begin());
    }
    Ref<ModalEntry> leaving = _modal;
    incTransition();
    // Called as the modal starts to leave, not when its animation has ended, so the object is
    // still attached.
    if (leaving->onDismiss) leaving->onDismiss(leaving->obj.get());
    if (leaving->obj)
        VuzUtils::applyStyle(leaving->obj.get(), leaving->style, nullptr, false,
                             _step(&FrontEndController::transitionOutComplete));
    else
        decTransition();
    // Cleared before the next entry is presented, or that entry would be put back in the queue.
    // The test covers an onDismiss that changed _modal.
    if (_modal == leaving) _modal.reset();
    if (next) {
        _presentModalEntry(next);
    } else {
        setOverlayVisible(false);
        _restoreFieldFocus();
    }
}

void FrontEndController::_restoreFieldFocus() {
    Ref<qorkit::ui::QORUIEventListener> field = _lastFieldFocus.lock();
    // The screen may have changed while the message was up, so the field gets the keys back just
    // when it still lies inside the current screen.
    if (!field || !_curScreen || !_curScreen->obj || !objectIsChildOfObject(field->owner, _curScreen->obj.get())) return;
    qorkit::ui::QORUIEventNotifier* notifier = field->notifier.get();
    if (!notifier || notifier->keyFocus.get() == field.get()) return;
    notifier->setKeyFocus(field.get());
}

void FrontEndController::overlayActivate(qorkit::ui::QORUIEvent*) {
    // The flag is read from the modal on display; a tap on the overlay does nothing for a modal
    // without it.
    if (_modal && (_modal->options & ModalEntry::MODAL_OPT_OVERLAY_DISMISS)) dismissModal(nullptr);
}

void FrontEndController::setOverlayVisible(bool visible) {
    QORObject* overlay = _overlay.get();
    bool onDisplay = overlay->parent != nullptr;
    if (visible) {
        if (onDisplay && overlay->get_alpha() >= 1) return;
        // A fade-out still running must not take the overlay away.
        if (overlay->world && overlay->world->tween) overlay->world->tween->removeTweensForObject(overlay, nullptr, false, true);
        if (!onDisplay) addObject(overlay);
        overlay->set_zIndex(OVERLAY_Z);
        overlay->set_alpha(0);
        qorkit::QORObjectAnim(overlay->animate(0.2)).alpha(1).end();
        return;
    }
    if (!onDisplay) return;
    overlay->set_zIndex(OVERLAY_Z);
    // The completion holds its own reference, so the overlay outlives the fade even if the
    // controller goes first.
    Ref<QORObject> keep(overlay);
    qorkit::Weak<FrontEndController> self(this);
    qorkit::QORObjectAnim(overlay->animate(0.2)).alpha(0).end([keep, self] {
        // A modal presented meanwhile keeps the overlay up.
        FrontEndController* c = self.get();
        if (c && !c->_modal) keep->kill();
    });
}

void FrontEndController::layoutCurrentModal() {
    if (!_modal || !_modal->obj) return;
    // Centres the modal in the area: 1000 by 800 puts its middle at (500, 400).
    _modal->obj->setPositionAtAnchor(_width / 2, _height / 2, 0.5, 0.5, true);
    _modal->obj->set_zIndex(MODAL_Z);
}

// Looks at the modal on display first, then the queue from the front, so the result may be one not
// yet shown.
QORObject* FrontEndController::getModalWithName(const std::string& name) const {
    if (_modal && _modal->obj && _modal->obj->name == name) return _modal->obj.get();
    for (const auto& e : _modals)
        if (e->obj && e->obj->name == name) return e->obj.get();
    return nullptr;
}

}  // namespace vuz
