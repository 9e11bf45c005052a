// Tween manager: an intrusive doubly linked list of running tweens (each linked tween carries one
// reference held by the list) over a pool of cleared ones.
#include "qorkit/tween/QORTween.h"

#include <utility>

namespace qorkit::tween {

namespace {
bool isLinked(const QORPropertyTween* t, const QORPropertyTween* first) {
    return (t->previousTween && t->previousTween->nextTween == t) || first == t;
}
}  // namespace

QORTween::~QORTween() { dispose(); }

PropertyTweenHandle QORTween::tweenProperty(RefCounted* object, const std::string& property, double fromValue,
                                            double toValue, double duration, double delay, Easing easing,
                                            std::optional<TweenRepeat> repeatType, int repeatCount,
                                            const std::string& name, Func<void()> onComplete,
                                            RefCounted* owner) {
    if (!easing) easing = QOREasing::quadraticEaseIn;
    Ref<QORPropertyTween> t = _propertyTweenPool.get();
    try {
        t->init(object, property, fromValue, toValue, duration, delay, std::move(easing), repeatType, repeatCount,
                name, std::move(onComplete), owner);
    } catch (...) {
        // A failed init leaves the tween cleared; it goes back so the pool does not shrink.
        _propertyTweenPool.dispose(std::move(t));
        throw;
    }
    removeTweensForObject(object, t.get(), false, false);
    QORPropertyTween* raw = t.detach();
    raw->previousTween = _lastTween;
    raw->nextTween = nullptr;
    if (_lastTween) _lastTween->nextTween = raw;
    else _firstTween = raw;
    _lastTween = raw;
    _counts.add(raw->object);
    return PropertyTweenHandle(raw);
}

void QORTween::update(double dt) {
    if (!_lastTween) return;
    _Cursor cursor(*this);
    QORPropertyTween* t = _firstTween;
    while (t) {
        // A property setter may remove this tween meanwhile: it is held for its update, and the pass
        // then goes on from the cursor, which the removal kept pointing at a linked tween.
        Ref<QORPropertyTween> keep(t);
        cursor.forward = t->nextTween;
        t->update(dt);
        if (isLinked(t, _firstTween)) {
            cursor.forward = t->nextTween;
            if (t->complete) {
                _unlink(t);
                _recycle(t, true);
            }
        }
        t = cursor.forward;
    }
}

void QORTween::removeTween(QORPropertyTween* tween) {
    if (!tween) return;
    QORPropertyTween* prev = tween->previousTween;
    QORPropertyTween* next = tween->nextTween;
    if (!_unlink(tween)) return;
    // Its own links stay as they were.
    tween->previousTween = prev;
    tween->nextTween = next;
    tween->release();
}

void QORTween::removeTweensForObject(RefCounted* object, QORPropertyTween* tween, bool callOnComplete,
                                     bool matchOwner) {
    // Without owners to match, the walk ends once it has passed every tween of the object.
    int unseen = matchOwner ? -1 : _counts.count(object);
    if (!_lastTween || unseen == 0) return;
    double startsIn = tween ? tween->get_timeUntilStart() : -1;
    _Cursor cursor(*this);
    QORPropertyTween* s = _lastTween;
    while (s && unseen != 0) {
        cursor.backward = s->previousTween;
        bool sameObject = s->object == object;
        if (sameObject && unseen > 0) --unseen;
        bool match = sameObject || (matchOwner && s->owner == object);
        if (match && tween) match = s->property == tween->property && startsIn < s->get_timeUntilComplete();
        if (match) {
            _unlink(s);
            _recycle(s, callOnComplete);
        }
        s = cursor.backward;
    }
}

void QORTween::dispose() {
    QORPropertyTween* t = _firstTween;
    _firstTween = _lastTween = nullptr;
    _counts.clear();
    for (_Cursor* c = _cursors; c; c = c->outer) c->forward = c->backward = nullptr;
    while (t) {
        QORPropertyTween* next = t->nextTween;
        t->deInit();
        t->release();
        t = next;
    }
}

bool QORTween::_unlink(QORPropertyTween* t) {
    QORPropertyTween* prev = t->previousTween;
    QORPropertyTween* next = t->nextTween;
    if (!isLinked(t, _firstTween)) return false;
    if (prev) prev->nextTween = next;
    else _firstTween = next;
    if (next) next->previousTween = prev;
    else _lastTween = prev;
    for (_Cursor* c = _cursors; c; c = c->outer) {
        if (c->forward == t) c->forward = next;
        if (c->backward == t) c->backward = prev;
    }
    t->previousTween = t->nextTween = nullptr;
    _counts.remove(t->object);
    return true;
}

void QORTween::_recycle(QORPropertyTween* t, bool callOnComplete) {
    Ref<QORPropertyTween> keep(t);
    t->release();  // the list's reference, now held by `keep`
    if (callOnComplete && t->onComplete) {
        // The callback may read the tween's fields; it runs before they are cleared.
        auto cb = std::move(t->onComplete);
        cb();
    }
    t->deInit();
    _propertyTweenPool.dispose(std::move(keep));
}

}  // namespace qorkit::tween
