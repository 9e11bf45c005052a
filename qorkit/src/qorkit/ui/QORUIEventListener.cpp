// Registration of a listener with its world's notifier.
#include "qorkit/ui/QORUIEventListener.h"

#include "qorkit/QORWorld.h"
#include "qorkit/ui/QORUIEventNotifier.h"

namespace qorkit::ui {

// Links a listener to its world's notifier, creating one when the world has none, and unlinks it
// on removal. Both steps mark the root list for rebuilding and refresh the hover or press state;
// switching interaction on or off only refreshes that state.
void QORUIEventListener::added() {
    QORComponent::added();
    QORUIEventNotifier* n = world->getComponent<QORUIEventNotifier>();
    if (!n) {
        auto made = make<QORUIEventNotifier>();
        world->add(made.get());
        n = made.get();
    }
    notifier = n;
    n->setRootsDirty();
    n->updateFocus();
}

void QORUIEventListener::removed() {
    QORComponent::removed();
    if (QORUIEventNotifier* n = notifier.get()) {
        n->setRootsDirty();
        n->updateFocus();
        // Must run before the notifier link is dropped: the listener then still hears
        // onLostKeyFocus, and get_focused on a text field can still compare against the notifier.
        if (n->keyFocus.get() == this) n->setKeyFocus(nullptr);
    }
    notifier = nullptr;
}

void QORUIEventListener::dispose() {
    QORComponent::dispose();
    onInputDown.clear();
    onInputUp.clear();
    onInputUpOutside.clear();
    onInputEnter.clear();
    onInputExit.clear();
    onInputMove.clear();
}

bool QORUIEventListener::get_inputIsOver() const {
    QORUIEventNotifier* n = notifier.get();
    return n && n->_hoverFocus.get() == this;
}

bool QORUIEventListener::set_interactionEnabled(bool value) {
    if (value == interactionEnabled) return interactionEnabled;
    interactionEnabled = value;
    if (QORUIEventNotifier* n = notifier.get()) n->updateFocus();
    return interactionEnabled;
}

}  // namespace qorkit::ui
