// Collision list: recording, largest-first selection and overlap correction.
#include "qorkit/physics/QORCollisionList.h"

#include <utility>

namespace qorkit::physics {

QORCollisionList::~QORCollisionList() {
    for (QORCollision* list : {first, _firstPool}) {
        while (list) delete std::exchange(list, list->next);
    }
}

QORCollision& QORCollisionList::add(QORObject* object1, double mass1, QORObject* object2, double mass2,
                                    const geom::QORIntersectionInfo& info, QORCollision::Callback onCollide) {
    ++length;
    // A recycled node still holds old data, so every field is written again below.
    QORCollision* c = _firstPool;
    if (c) _firstPool = c->next;
    else c = new QORCollision();
    c->object1 = object1;
    c->object2 = object2;
    // Stored as shares: masses 1 and 3 become 0.25 and 0.75. The sum must not be zero.
    c->mass1 = mass1 / (mass1 + mass2);
    c->mass2 = mass2 / (mass1 + mass2);
    c->onCollide = std::move(onCollide);
    c->info.setFrom(info);
    c->index = length;
    c->next = first;
    first = c;
    return *c;
}

// Frees nothing: the whole chain is hooked onto the front of the pool, so pointers to its
// collisions must not be used afterwards, as add() will refill them.
void QORCollisionList::clear() {
    length = 0;
    if (!first) return;
    QORCollision* last = first;
    for (QORCollision* c = first; c; c = c->next) {
        c->object1 = c->object2 = nullptr;
        last = c;
    }
    last->next = _firstPool;
    _firstPool = first;
    first = nullptr;
}

QORCollision* QORCollisionList::getLargestIntersection() const {
    QORCollision* best = first;
    for (QORCollision* c = first; c; c = c->next) {
        // Strictly greater, so of equal overlaps the one added last wins, being nearest the head.
        if (c->info.amount > best->info.amount) best = c;
    }
    // Near contacts, with an amount of zero or less, are never handed out for resolving.
    return best && best->info.amount > 0 ? best : nullptr;
}

// Treats `c` as solved and corrects the contacts that share an object with it. The normal pushes
// object1, so a shift along it shrinks the overlap if the moved object is object1 there and grows
// it if it is object2: a shift of 5 turns 8 into 3 or 13.
double QORCollisionList::update(QORCollision& c, double dx1, double dy1, double dx2, double dy2) {
    c.info.amount = 0;
    double total = 0;
    for (QORCollision* q = first; q; q = q->next) {
        if (q != &c) {
            double nx = q->info.normalX, ny = q->info.normalY;
            if (q->object2) {
                if (q->object1 == c.object1) q->info.amount -= dot(dx1, dy1, nx, ny);
                else if (q->object1 == c.object2) q->info.amount -= dot(dx2, dy2, nx, ny);
                else if (q->object2 == c.object1) q->info.amount += dot(dx1, dy1, nx, ny);
                else if (q->object2 == c.object2) q->info.amount += dot(dx2, dy2, nx, ny);
            } else {
                if (q->object1 == c.object1) q->info.amount -= dot(dx1, dy1, nx, ny);
                // Uses object2's own displacement (the same value as -(dx1, dy1) for equal masses).
                else if (q->object1 == c.object2) q->info.amount -= dot(dx2, dy2, nx, ny);
            }
        }
        // Only real overlaps count, so gaps cannot cancel them out in the total.
        if (q->info.amount > 0) total += q->info.amount;
    }
    return total;
}

}  // namespace qorkit::physics
