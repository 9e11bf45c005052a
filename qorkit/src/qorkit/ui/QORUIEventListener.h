// The component that makes an object interactive: the world's notifier emits its signals when it
// is pressed, released, hovered, dragged, wheeled or typed at while it has key focus.
#pragma once

#include "qorkit/components/QORComponent.h"
#include "qorkit/core/QORSignal.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIKeyEvent.h"
#include "qorkit/ui/QORUIEventNotifier.h"

namespace qorkit::ui {

class QORUIEventListener : public components::QORComponent {
public:
    bool interactionEnabled = true;
    // Weak: a disposed world drops its notifier before it lets its objects go.
    Weak<QORUIEventNotifier> notifier;
    core::QORSignal1<QORUIEvent*> onInputDown;
    core::QORSignal1<QORUIEvent*> onInputUp;
    core::QORSignal1<QORUIEvent*> onInputUpOutside;
    core::QORSignal1<QORUIEvent*> onInputEnter;
    core::QORSignal1<QORUIEvent*> onInputExit;
    core::QORSignal1<QORUIEvent*> onInputMove;
    core::QORSignal1<QORUIEvent*> onInputWheel;
    bool shouldTakeKeyFocus = true;
    core::QORSignal1<QORUIKeyEvent*> onKeyDown;
    core::QORSignal0 onKeyFocus;
    core::QORSignal0 onLostKeyFocus;

    void added() override;
    void removed() override;
    void dispose() override;

    bool get_inputIsOver() const;
    bool set_interactionEnabled(bool value);
};

}  // namespace qorkit::ui
