/*
 * Each record sits in one of two linked lists threaded through the fixed array: free, or in
 * flight. add() moves a record from the free list to the active one with a snapshot of the
 * object's start, and update() advances the active records, unlinks those that arrive, runs their
 * callbacks and returns them to the free list.
 */
#include "kqcore/objects/ObjectMagnet.h"

#include "qorkit/QORObject.h"

#include <algorithm>

namespace kqcore::objects {

using qorkit::QORObject;

ObjectMagnet::ObjectMagnet(QORObject* m, double attractTime, Progress onProgress)
    : magnet(m), _attractTime(attractTime), _onProgress(std::move(onProgress)) {
    for (Magnetised& r : _records) {
        r.next = _firstPool;
        _firstPool = &r;
    }
}

void ObjectMagnet::add(QORObject* object, qorkit::Func<void(QORObject*)> onComplete) {
    // An object already in flight keeps its first record and callback; the new callback is
    // dropped.
    for (Magnetised* r = _firstActive; r; r = r->next)
        if (r->object.get() == object) return;
    if (!_firstPool) {
        if (onComplete) onComplete(object);
        return;
    }
    Magnetised* r = _firstPool;
    _firstPool = r->next;
    r->object = qorkit::Ref<QORObject>(object);
    r->onComplete = std::move(onComplete);
    r->initialPos.setFrom(object->get_position());
    r->initialScale.setFrom(object->get_scale());
    r->progress = 0;
    r->next = _firstActive;
    _firstActive = r;
}

void ObjectMagnet::update(double dt) {
    Magnetised* prev = nullptr;
    for (Magnetised* r = _firstActive; r;) {
        QORObject& o = *r->object;
        const qorkit::geom::QORVector2D& m = magnet->get_position();
        r->progress += dt / _attractTime;
        // Squaring gives the ease-in: with an attract time of 0.5 and steps of 0.1, the first step
        // has progress 0.2 and covers 0.04 of the way. The clamp stops a long frame from
        // overshooting the magnet.
        double t = std::clamp(r->progress * r->progress, 0.0, 1.0);
        o.setPosition(r->initialPos.x + (m.x - r->initialPos.x) * t, r->initialPos.y + (m.y - r->initialPos.y) * t);
        o.setScale(r->initialScale.x + (objectEndScale.x - r->initialScale.x) * t,
                   r->initialScale.y + (objectEndScale.y - r->initialScale.y) * t);
        if (_onProgress) _onProgress(&o, r->progress);
        else progress(&o, r->progress);
        o.set_rotation(r->progress * objectEndRotation);
        const qorkit::geom::QORVector2D& p = o.get_position();
        double dx = p.x - m.x, dy = p.y - m.y;
        // Within 10 points counts as arrived, even if time is left.
        if (dx * dx + dy * dy < 100) r->progress = 1;
        Magnetised* next = r->next;
        if (r->progress < 1) {
            prev = r;
            r = next;
            continue;
        }
        // Out of the active list before the callback, so the callback may attach the object anew
        // (with another record: this one returns to the pool only afterwards).
        if (prev) prev->next = next;
        else _firstActive = next;
        if (r->onComplete) r->onComplete(r->object.get());
        r->object.reset();
        r->onComplete.reset();
        r->progress = 0;
        r->next = _firstPool;
        _firstPool = r;
        // A callback may have pushed new records onto the active list; the walk goes on from `next`.
        if (!prev && _firstActive != next) {
            prev = nullptr;
            // If A heads the list A, B and its callback adds C, the list is now C, B. Unlinking B
            // must then go through C, or C would be lost.
            for (Magnetised* a = _firstActive; a && a != next; a = a->next) prev = a;
        }
        r = next;
    }
}

}  // namespace kqcore::objects
