// Walks, searches and selections over a group of objects.
#include "qorkit/QORGroup.h"

#include "qorkit/QORObject.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/support/QORFlagSet.h"

namespace qorkit {

// Wraps a linked list of object references with null-checked adding and removing, bulk calls,
// searches and picking. Searches append their matches to a group given by the caller, without
// clearing it first, or to a new one. Updates and hit tests walk the nodes from the head in list
// order, and the hit test can descend into each object's children.
QORGroup::QORGroup() = default;
QORGroup::~QORGroup() = default;

Ref<QORGroup> QORGroup::_new() { return Ref<QORGroup>(new QORGroup()); }

void QORGroup::add(QORObject* object) {
    if (object) SLL::add(Ref<QORObject>(object));
}

bool QORGroup::remove(QORObject* object) {
    if (!object) return false;
    return SLL::remove(Ref<QORObject>(object));
}

void QORGroup::clear() { SLL::clear(); }

QORObject* QORGroup::get_first() const { return head ? head->val.get() : nullptr; }

// Walks from the head, so the cost grows with the index; past the end gives null, and a negative
// index gives the first object.
QORObject* QORGroup::get(int index) const {
    Node* n = head.get();
    for (int i = 0; i < index && n; ++i) n = n->next.get();
    return n ? n->val.get() : nullptr;
}

QORGroup& QORGroup::run(const Callback& fn) {
    for (auto it = iterator(); it.hasNext();) fn(it.next().get());
    return *this;
}

QORGroup& QORGroup::kill() {
    for (auto it = iterator(); it.hasNext();) it.next()->kill();
    return *this;
}

QORGroup& QORGroup::find(const Predicate& predicate, QORGroup& out) {
    for (auto it = iterator(); it.hasNext();) {
        // The local reference keeps the object alive while the predicate runs.
        Ref<QORObject> o = it.next();
        if (o && predicate(o.get())) out.add(o.get());
    }
    return out;
}

Ref<QORGroup> QORGroup::find(const Predicate& predicate) {
    Ref<QORGroup> out = _new();
    find(predicate, *out);
    return out;
}

QORGroup& QORGroup::findByTags(const Dynamic& tags, QORGroup& out) {
    int32_t wanted;
    if (tags.isString()) {
        wanted = QORObject::tagSet().getId(tags.asString());
    } else if (tags.isArray()) {
        std::vector<std::string> names;
        for (const Dynamic& t : tags.asArray())
            if (t.isString()) names.push_back(t.asString());
        wanted = QORObject::tagSet().getIdForSet(names);
    } else {
        // Thrown before the walk, so out is left unchanged.
        throw Error("Tags must be either a string or an array");
    }
    for (auto it = iterator(); it.hasNext();) {
        Ref<QORObject> o = it.next();
        // Every wanted bit must be set: wanted 0101 matches tags 0111, but not 0110, where 0001 is
        // left over. A mask of 0 matches every object.
        if ((wanted & ~o->_tags) == 0) out.add(o.get());
    }
    return out;
}

Ref<QORGroup> QORGroup::findByTags(const Dynamic& tags) {
    Ref<QORGroup> out = _new();
    findByTags(tags, *out);
    return out;
}

QORObject* QORGroup::random() {
    if (length == 0) return nullptr;
    // A draw of 0.6 over 4 objects gives 2.4, cut to index 2.
    int n = static_cast<int>(Random::current().next() * length);
    return get(n);
}

void QORGroup::each(const Callback& fn) {
    // Holding the node by reference keeps n->next readable after fn returns, even if fn removed
    // that node from the list.
    for (Ref<Node> n = head; n; n = n->next) fn(n->val.get());
}

void QORGroup::update(double dt) {
    for (Ref<Node> n = head; n; n = n->next) n->val->update(dt);
}

QORObject* QORGroup::getTopMostUnderPoint(const geom::QORVector2D& point, bool recursive, bool pixelTest,
                                          QORObject* best) {
    for (Ref<Node> n = head; n; n = n->next) {
        QORObject* o = n->val.get();
        // The comparison is strict, so among hits with worldZIndex 3, 5 and 5 the first 5 stays.
        if (o->hitTest(point, pixelTest) && (!best || best->transform->worldZIndex < o->transform->worldZIndex))
            best = o;
        // Children are searched even when their parent is not hit, and best is passed down so that
        // depth is compared across the whole tree.
        if (recursive && o->children->length > 0)
            best = o->children->getTopMostUnderPoint(point, recursive, pixelTest, best);
    }
    return best;
}

}  // namespace qorkit
