// One area of a map world: a shape and the objects standing in it, by their position point alone.
// The zone manager decides who is in which zone; the zone itself only keeps the list.
#pragma once

#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/Ref.h"
#include "qorkit/support/SLL.h"

namespace qorkit {
class QORObject;
}
namespace qorkit::geom {
class IQORShape;
}

namespace kqcore::world {

class Zone : public qorkit::RefCounted {
public:
    qorkit::Ref<qorkit::geom::IQORShape> _shape;
    // In order of entry; duplicates are not refused.
    qorkit::Ref<qorkit::support::SLL<qorkit::Ref<qorkit::QORObject>>> objects;
    // The shape's centre, taken once.
    qorkit::Ref<qorkit::geom::QORVector2D> center;

    explicit Zone(qorkit::Ref<qorkit::geom::IQORShape> shape);

    bool contains(const qorkit::QORObject& object) const;
    bool containsPoint(const qorkit::geom::QORVector2D& point) const;
    bool has(const qorkit::QORObject* object) const;
    void add(qorkit::QORObject* object);
    // Removes the first occurrence only.
    bool remove(qorkit::QORObject* object);
};

}  // namespace kqcore::world
