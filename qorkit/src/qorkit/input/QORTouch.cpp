// Finger binding, release and look-ups of the touch pool.
#include "qorkit/input/QORTouch.h"

#include "qorkit/support/Lazy.h"

#include "nme/geom/Matrix.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORObject.h"
#include "qorkit/sys/flash/FlashAPI.h"

namespace qorkit::input {

using geom::QORVector2D;

// Makes the ten records up front and links them through `next`, each owning the one after it, so
// no record is allocated while fingers come and go. With a null api nothing is connected, and
// touches arrive only if other code calls the public methods.
QORTouch::QORTouch(sys::flash::FlashAPI* api)
    : QORInputSet(MAX_TOUCHES), _tempVector(make<QORVector2D>()), firstTouch(make<QORTouchEvent>()) {
    if (api) {
        _connections[0] = api->onTouchBegin.connect([this](int id, double x, double y) { touchBegin(id, x, y); });
        _connections[1] = api->onTouchMove.connect([this](int id, double x, double y) { touchMove(id, x, y); });
        _connections[2] = api->onTouchEnd.connect([this](int id, double x, double y) { touchEnd(id, x, y); });
    }
    QORTouchEvent* last = firstTouch.get();
    for (int i = 1; i < MAX_TOUCHES; ++i) {
        last->next = make<QORTouchEvent>();
        last = last->next.get();
    }
}

// The lambdas connected in the constructor hold a bare `this`; cutting the connections here keeps
// an adapter that outlives this object from calling into freed memory.
QORTouch::~QORTouch() {
    for (auto& c : _connections) c.dispose();
}

using support::lazy;

core::QORSignal1<QORTouchEvent*>& QORTouch::get_onBegin() { return lazy(_onBegin); }
core::QORSignal1<QORTouchEvent*>& QORTouch::get_onMove() { return lazy(_onMove); }
core::QORSignal1<QORTouchEvent*>& QORTouch::get_onEnd() { return lazy(_onEnd); }

void QORTouch::touchBegin(int nativeId, double x, double y) {
    _tempVector->set(x, y);
    transformPosition(*_tempVector);
    begin(nativeId, _tempVector->x, _tempVector->y);
}

void QORTouch::touchMove(int nativeId, double x, double y) {
    _tempVector->set(x, y);
    transformPosition(*_tempVector);
    move(nativeId, _tempVector->x, _tempVector->y);
}

// The lift coordinates are ignored, so the end signal reports the position of the last begin or
// move.
void QORTouch::touchEnd(int nativeId, double, double) { end(nativeId); }

void QORTouch::begin(int nativeId, double x, double y) {
    // -1 marks a free record: no finger may carry it.
    if (nativeId == -1) return;
    // A repeated begin for a finger that is already down moves it: binding a second record would
    // leave an index that no end ever releases.
    if (getTouchWithNativeId(nativeId)) {
        move(nativeId, x, y);
        return;
    }
    // With ten fingers down there is no free record: an eleventh is ignored, and its later moves
    // and ends find no record either.
    QORTouchEvent* record = getFirstFreeTouch();
    if (!record) return;
    record->nativeId = nativeId;
    record->position->set(x, y);
    // Raised before the signal goes out, because the look-ups return null while the count is below
    // 1.
    ++activeTouches;
    // Takes the lowest free index. With fingers on 0, 1 and 2, lifting 1 leaves 2 where it is, and
    // the next finger gets 1.
    for (int i = 0; i < MAX_TOUCHES; ++i) {
        if (touchesByIndex[i]) continue;
        touchesByIndex[i] = record;
        record->index = i;
        _unseenDown[i] = true;
        _releaseDue[i] = false;
        set(i, 2);
        get_onBegin().emit(record);
        return;
    }
}

void QORTouch::move(int nativeId, double x, double y) {
    if (activeTouches <= 0 || nativeId == -1) return;
    QORTouchEvent* record = getTouchWithNativeId(nativeId);
    if (!record) return;
    record->position->set(x, y);
    get_onMove().emit(record);
}

void QORTouch::end(int nativeId) {
    if (activeTouches <= 0 || nativeId == -1) return;
    QORTouchEvent* record = getTouchWithNativeId(nativeId);
    if (!record) return;
    // Not yet seen by an update: the release is only noted here, and update() carries it out, so
    // the end signal comes from there too.
    if (_unseenDown[record->index]) {
        _releaseDue[record->index] = true;
        return;
    }
    _release(record);
}

// The index is given up first, so an end listener gets null from position(index). The record keeps
// its id, index and position until the listeners have run; init() then wipes them, so a listener
// must copy what it needs. The count drops last, which keeps look-ups by id working inside the
// listener.
void QORTouch::_release(QORTouchEvent* record) {
    int i = record->index;
    touchesByIndex[i] = nullptr;
    _releaseDue[i] = false;
    set(i, 0);
    get_onEnd().emit(record);
    record->init();
    --activeTouches;
}

void QORTouch::update() {
    // Cleared before the held releases run, so a finger begun by an end listener keeps its own
    // unseen mark.
    _unseenDown.fill(false);
    for (int i = 0; i < MAX_TOUCHES; ++i)
        if (_releaseDue[i] && touchesByIndex[i]) _release(touchesByIndex[i]);
    QORInputSet::update();
}

// Changes `v` in place with the matrix's scale and offset only; rotation and skew are not applied.
// With a = 2 and tx = 10, x = 5 becomes 20. Without a transform the point stays as it is.
QORVector2D& QORTouch::transformPosition(QORVector2D& v) const {
    if (transform) v.set(v.x * transform->a + transform->tx, v.y * transform->d + transform->ty);
    return v;
}

QORTouchEvent* QORTouch::getFirstFreeTouch() const {
    for (QORTouchEvent* t = firstTouch.get(); t; t = t->next.get())
        if (t->nativeId == -1) return t;
    return nullptr;
}

// Callers rule out -1 first: while a finger is down, a search for -1 would return a free record.
QORTouchEvent* QORTouch::getTouchWithNativeId(int nativeId) const {
    if (activeTouches < 1) return nullptr;
    for (QORTouchEvent* t = firstTouch.get(); t; t = t->next.get())
        if (t->nativeId == nativeId) return t;
    return nullptr;
}

QORTouchEvent* QORTouch::getTouchWithIndex(int index) const {
    if (activeTouches < 1) return nullptr;
    for (QORTouchEvent* t = firstTouch.get(); t; t = t->next.get())
        if (t->index == index) return t;
    return nullptr;
}

QORVector2D* QORTouch::position(int index) const {
    if (activeTouches < 1 || index < 0 || index >= MAX_TOUCHES || !touchesByIndex[index]) return nullptr;
    return touchesByIndex[index]->position.get();
}

bool QORTouch::overObject(int index, QORObject* object, bool pixelTest, QORCamera* camera) {
    if (!object || activeTouches < 1) return false;
    QORVector2D* p = position(index);
    if (!p) return false;
    // Without a given camera the main one is used, and without either the finger's position serves
    // directly as the world point. The result goes to `_tempVector`, so the finger's own record is
    // not altered.
    QORCamera* view = camera ? camera : QORCamera::get_main();
    if (view)
        view->viewportToWorld(*p, *_tempVector);
    else
        _tempVector->setFrom(*p);
    return object->hitTest(*_tempVector, pixelTest);
}

bool QORTouch::activatedObject(int index, QORObject* object, bool pixelTest, QORCamera* camera) {
    // The phase is checked first, so the hit test runs only for a finger that has just gone down.
    return get(index) == 1 && overObject(index, object, pixelTest, camera);
}

}  // namespace qorkit::input
