// The one mouse pointer (on touch devices, the primary finger): game-space position, per-frame
// movement and wheel deltas, the phase of button 0, presence, signals, and hit tests of objects.
#pragma once

#include <memory>

#include "qorkit/core/QORSignal.h"
#include "qorkit/input/QORInputSet.h"
#include "qorkit/input/QORPointerEvent.h"

namespace nme::geom {
class Matrix;
}
namespace qorkit {
class QORObject;
class QORCamera;
}  // namespace qorkit
namespace qorkit::sys::flash {
class FlashAPI;
}

namespace qorkit::input {

class QORPointer : public QORInputSet {
public:
    explicit QORPointer(sys::flash::FlashAPI* api);
    ~QORPointer() override;

    Ref<geom::QORVector2D> position;
    // Where the device points, pressed or not. A finger lifted has no position, so a desktop mouse
    // standing in for one moves only this (hover feedback) with its button up, not `position`.
    Ref<geom::QORVector2D> hoverPosition;
    // Whether `hoverPosition` moved between the last two updates.
    bool hoverMoved = false;
    Ref<geom::QORVector2D> delta;
    double wheelDelta = 0;
    bool active = false;
    const nme::geom::Matrix* transform = nullptr;
    Ref<geom::QORVector2D> _screenPosition;
    Ref<QORPointerEvent> _pointerEvent;
    Ref<geom::QORVector2D> _lastPosition;
    double _lastWheel = 0;
    Ref<geom::QORVector2D> _tempVector;
    Ref<geom::QORVector2D> _lastHoverPosition;
    // Weak: the game owns the adapter and may go before the input hub is reset.
    Weak<sys::flash::FlashAPI> _api;

    bool get_down() const { return isDown(0); }
    bool get_justDown() const { return get(0) == 1; }
    bool get_justUp() const { return get(0) == 3; }

    core::QORSignal1<QORPointerEvent*>& get_onDown();
    core::QORSignal1<QORPointerEvent*>& get_onMove();
    core::QORSignal1<QORPointerEvent*>& get_onUp();
    core::QORSignal0& get_onLeave();
    core::QORSignal0& get_onEnter();

    bool get_cursorHidden() const;
    bool set_cursorHidden(bool value);
    const nme::geom::Matrix* set_transform(const nme::geom::Matrix* m);

    void init();
    void mouseMove(double x, double y);
    void mouseDown(int index, double x, double y);
    void mouseUp(int index, double x, double y);
    void mouseEnter();
    void mouseLeave();
    void wheelChange(double delta);
    void update() override;

    bool overObject(QORObject* object, bool pixelTest = true, QORCamera* camera = nullptr);
    bool activatedObject(QORObject* object, bool pixelTest = true, QORCamera* camera = nullptr);

private:
    void _report(double x, double y, bool pressing);
    // No longer there (lifted, or gone from the window), once an update has seen its press.
    void _leave();
    void _toGame(double x, double y, geom::QORVector2D& out) const;

    // A press lifted before any update saw it (a quick click, or a tap on a slow frame) leaves the
    // pointer active until the next update, so the step still finds it pressed where it went down.
    bool _unseenPress = false;
    bool _leaveDue = false;
    std::unique_ptr<core::QORSignal1<QORPointerEvent*>> _onDown, _onMove, _onUp;
    std::unique_ptr<core::QORSignal0> _onLeave, _onEnter;
    core::QORSignalConnection _connections[6];
};

}  // namespace qorkit::input
