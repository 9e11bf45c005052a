// The collection type of the scene graph: an object's children and a world's top-level objects.
// A typed view over the pooled singly linked list, made without node reserve, so a removed node
// keeps its link to the next one and walks survive objects being killed while they run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"
#include "qorkit/support/SLL.h"

namespace qorkit::geom {
class QORVector2D;
}

namespace qorkit {

class QORObject;

class QORGroup : public support::SLL<Ref<QORObject>> {
public:
    using Predicate = std::function<bool(QORObject*)>;
    using Callback = std::function<void(QORObject*)>;

    QORGroup();
    ~QORGroup() override;
    static Ref<QORGroup> _new();

    // Null is ignored; the same object may be added twice.
    void add(QORObject* object);
    // Takes out every node holding the object.
    bool remove(QORObject* object);
    void clear();
    int get_length() const { return length; }
    QORObject* get_first() const;
    // 0 or less gives the first object; past the end, null.
    QORObject* get(int index) const;

    // Iterator walks (the next node is taken before the call).
    QORGroup& run(const Callback& fn);
    QORGroup& kill();
    QORGroup& find(const Predicate& predicate, QORGroup& out);
    Ref<QORGroup> find(const Predicate& predicate);
    // Tags are a name or an array of names; anything else throws.
    QORGroup& findByTags(const Dynamic& tags, QORGroup& out);
    Ref<QORGroup> findByTags(const Dynamic& tags);
    // A uniformly chosen object from the runtime's random source; null when empty.
    QORObject* random();
    // Direct walks (the link is read after the call).
    void each(const Callback& fn);
    void update(double dt);

    // The hit object with the highest world z index; ties keep the one found first.
    QORObject* getTopMostUnderPoint(const geom::QORVector2D& point, bool recursive = false, bool pixelTest = false,
                                    QORObject* best = nullptr);
};

}  // namespace qorkit
