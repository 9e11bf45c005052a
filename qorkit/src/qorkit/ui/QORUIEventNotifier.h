// One per world, among the world's own components: turns the engine pointer's state and the
// keyboard's key-downs into UI events for the world's listeners once per frame (press, release
// inside or outside, hover enter and exit, moves while pressed, wheel, typed keys for the key
// focus) and moves key focus, which opens and closes the soft keyboard.
#pragma once

#include <optional>
#include <vector>

#include "qorkit/components/QORComponent.h"
#include "qorkit/core/QORSignal.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIKeyEvent.h"

namespace qorkit {
class QORGroup;
}

namespace qorkit::ui {

class QORUIEventListener;

class QORUIEventNotifier : public components::QORComponent {
public:
    QORUIEventNotifier();
    ~QORUIEventNotifier() override;

    Weak<QORUIEventListener> keyFocus;
    core::QORSignal1<QORUIEventListener*> onKeyFocus;
    core::QORSignal1<QORUIEventListener*> onLostKeyFocus;
    Weak<QORUIEventListener> _hoverFocus;
    Weak<QORUIEventListener> _active;
    Ref<QORUIEvent> _event;
    std::optional<std::vector<core::QORSignalConnection>> _signals;
    std::optional<core::QORSignalConnection> _keySignal;
    std::vector<Ref<QORUIKeyEvent>> _keyEvents;
    int _keyEventCount = 0;
    std::vector<QORUIEventListener*> _roots;
    int _rootCount = 0;

    void added() override;
    void removed() override;
    void update(double dt) override;

    void startListening();
    void stopListening();
    void setRootsDirty() { _rootCount = -1; }
    void findRoots(const QORGroup& group);
    void updateFocus();
    void handleInputMove(const geom::QORVector2D& position);
    void handleInputDown();
    void handleInputUp(const geom::QORVector2D& position);
    void handleWheel(double delta);
    void handleKeyDown(int code, int charCode);
    QORUIEventListener* findHoverFocus(QORObject* object, QORUIEventListener* best, const geom::QORVector2D& position);
    void setKeyFocus(QORUIEventListener* listener);
};

}  // namespace qorkit::ui
