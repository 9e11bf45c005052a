// Pointer reports from the adapter, per-frame deltas and object hit tests.
#include "qorkit/input/QORPointer.h"

#include "qorkit/support/Lazy.h"

#include "nme/geom/Matrix.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORObject.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/sys/flash/FlashAPI.h"

namespace qorkit::input {

using geom::QORVector2D;

QORPointer::QORPointer(sys::flash::FlashAPI* api)
    : QORInputSet(2),
      position(make<QORVector2D>()),
      hoverPosition(make<QORVector2D>()),
      delta(make<QORVector2D>()),
      _screenPosition(make<QORVector2D>()),
      _pointerEvent(make<QORPointerEvent>()),
      _lastPosition(make<QORVector2D>()),
      _tempVector(make<QORVector2D>()),
      _lastHoverPosition(make<QORVector2D>()),
      _api(api) {
    if (api) {
        _connections[0] = api->onMouseMove.connect([this](double x, double y) { mouseMove(x, y); });
        _connections[1] = api->onMouseDown.connect([this](int i, double x, double y) { mouseDown(i, x, y); });
        _connections[2] = api->onMouseEnter.connect([this] { mouseEnter(); });
        _connections[3] = api->onMouseLeave.connect([this] { mouseLeave(); });
        _connections[4] = api->onMouseUp.connect([this](int i, double x, double y) { mouseUp(i, x, y); });
        _connections[5] = api->onWheel.connect([this](const Dynamic& d) { wheelChange(d.asFloat()); });
    }
    // Takes the adapter's present mouse position as the starting point, so the first delta is not
    // a jump from the origin.
    init();
}

QORPointer::~QORPointer() {
    for (auto& c : _connections) c.dispose();
}

using support::lazy;

core::QORSignal1<QORPointerEvent*>& QORPointer::get_onDown() { return lazy(_onDown); }
core::QORSignal1<QORPointerEvent*>& QORPointer::get_onMove() { return lazy(_onMove); }
core::QORSignal1<QORPointerEvent*>& QORPointer::get_onUp() { return lazy(_onUp); }
core::QORSignal0& QORPointer::get_onLeave() { return lazy(_onLeave); }
core::QORSignal0& QORPointer::get_onEnter() { return lazy(_onEnter); }

bool QORPointer::get_cursorHidden() const {
    sys::flash::FlashAPI* api = _api.get();
    return api && api->cursorHidden;
}
bool QORPointer::set_cursorHidden(bool value) {
    sys::flash::FlashAPI* api = _api.get();
    return api ? api->set_cursorHidden(value) : value;
}

// Running init() again puts the position into the new game space and zeroes delta, so a changed
// transform does not pass for movement.
const nme::geom::Matrix* QORPointer::set_transform(const nme::geom::Matrix* m) {
    transform = m;
    init();
    return m;
}

void QORPointer::init() {
    // _lastPosition first carries the stage point into _report(), then is overwritten with the
    // resulting game position.
    if (sys::flash::FlashAPI* api = _api.get()) api->getMousePos(_lastPosition);
    _report(_lastPosition->x, _lastPosition->y, false);
    _lastPosition->setFrom(*position);
    _lastHoverPosition->setFrom(*hoverPosition);
    delta->set(0, 0);
}

// With a = d = 2, tx = 10 and ty = 0, stage point (5, 5) becomes (20, 10).
void QORPointer::_toGame(double x, double y, QORVector2D& out) const {
    // Only scale and translation: the stage never turns relative to the game.
    if (transform)
        out.set(x * transform->a + transform->tx, y * transform->d + transform->ty);
    else
        out.set(x, y);
}

// hoverPosition follows every report, position only those accepted below. `pressing` marks reports
// that come with a press or a release.
void QORPointer::_report(double x, double y, bool pressing) {
    _toGame(x, y, *hoverPosition);
    sys::flash::FlashAPI* api = _api.get();
    if (QORInput::get_isTouch() && api && api->mouseHovers && !pressing && !getRaw(0)) {
        // A mouse standing in for a finger: the finger stays where it was lifted, seen through the
        // current transform.
        _toGame(_screenPosition->x, _screenPosition->y, *position);
        // No onMove is emitted, and active stays as it was.
        return;
    }
    // Kept in stage units, so the lifted finger's place can be mapped again when the transform
    // changes.
    _screenPosition->set(x, y);
    position->setFrom(*hoverPosition);
    // One event object serves every signal, so a handler that needs the position later must copy
    // its x and y.
    _pointerEvent->position = position;
    get_onMove().emit(_pointerEvent.get());
    // A mouse becomes active with any accepted report, a touch only while held; the report of a
    // release therefore does not reactivate it.
    if (!QORInput::get_isTouch() || getRaw(0)) active = true;
}

void QORPointer::mouseMove(double x, double y) { _report(x, y, false); }

void QORPointer::mouseDown(int, double x, double y) {
    _unseenPress = true;
    // A new press cancels a leave still waiting for update().
    _leaveDue = false;
    set(0, 2);
    // Must follow set(): getRaw(0) has to be true for a touch to become active here.
    _report(x, y, true);
    // A finger put down somewhere new has not moved there.
    if (QORInput::get_isTouch()) _lastPosition->setFrom(*position);
    get_onDown().emit(_pointerEvent.get());
}

void QORPointer::mouseUp(int, double x, double y) {
    set(0, 0);
    // The raw state is already up, so without `pressing` an emulated finger's release point would
    // be refused as mere hovering.
    _report(x, y, true);
    if (QORInput::get_isTouch()) _leave();
    get_onUp().emit(_pointerEvent.get());
}

void QORPointer::mouseEnter() {
    // Restarts the deltas, so coming back at another edge does not count as a move across the
    // stage.
    init();
    get_onEnter().emit();
}

void QORPointer::mouseLeave() {
    _leave();
    get_onLeave().emit();
}

// After a press since the last update(), active is kept until the next one; a tap that starts and
// ends within one frame can still be polled as active.
void QORPointer::_leave() {
    if (_unseenPress)
        _leaveDue = true;
    else
        active = false;
}

// The latest report in a frame replaces earlier ones: 1 then 3 gives a wheelDelta of 3, and 0
// after the following update() if no more come.
void QORPointer::wheelChange(double d) { _lastWheel = d; }

void QORPointer::update() {
    QORInputSet::update();
    // Measured from the position at the previous update(), so several moves add up: from x = 10
    // through 14 to 20 gives 10.
    delta->set(position->x - _lastPosition->x, position->y - _lastPosition->y);
    _lastPosition->setFrom(*position);
    hoverMoved = hoverPosition->x != _lastHoverPosition->x || hoverPosition->y != _lastHoverPosition->y;
    _lastHoverPosition->setFrom(*hoverPosition);
    wheelDelta = _lastWheel;
    _lastWheel = 0;
    _unseenPress = false;
    // Carries out the leave that _leave() put off.
    if (_leaveDue) active = false;
    _leaveDue = false;
}

bool QORPointer::overObject(QORObject* object, bool pixelTest, QORCamera* camera) {
    if (!object) return false;
    // Without a given or main camera, the game position is used as the world position.
    QORCamera* view = camera ? camera : QORCamera::get_main();
    if (view)
        view->viewportToWorld(*position, *_tempVector);
    else
        _tempVector->setFrom(*position);
    return object->hitTest(*_tempVector, pixelTest);
}

bool QORPointer::activatedObject(QORObject* object, bool pixelTest, QORCamera* camera) {
    // The phase is checked first, so the hit test runs only while the press is just down.
    return get(0) == 1 && overObject(object, pixelTest, camera);
}

}  // namespace qorkit::input
