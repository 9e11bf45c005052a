/*
 * Tests points against a shape and keeps a linked list of objects, two jobs that never consult
 * each other. Adding does not check the position and moving an object does not update the list, so
 * the caller must keep both in step.
 */
#include "kqcore/world/Zone.h"

#include "qorkit/QORObject.h"
#include "qorkit/geom/IQORShape.h"

namespace kqcore::world {

using qorkit::QORObject;
using qorkit::Ref;

Zone::Zone(Ref<qorkit::geom::IQORShape> shape)
    : _shape(std::move(shape)),
      objects(new qorkit::support::SLL<Ref<QORObject>>()),
      center(qorkit::make<qorkit::geom::QORVector2D>()) {
    objects->reuseIterator = true;
    _shape->getCenter(*center);
}

bool Zone::contains(const QORObject& object) const { return _shape->containsPoint(object.get_position()); }

bool Zone::containsPoint(const qorkit::geom::QORVector2D& point) const { return _shape->containsPoint(point); }

bool Zone::has(const QORObject* object) const {
    for (const Ref<QORObject>& o : *objects)
        if (o.get() == object) return true;
    return false;
}

void Zone::add(QORObject* object) { objects->add(Ref<QORObject>(object)); }

bool Zone::remove(QORObject* object) {
    for (auto* n = objects->head.get(); n; n = n->next.get())
        if (n->val.get() == object) {
            // Returning at once means the unlinked node's next is not read; an object added twice
            // needs two calls.
            objects->unlink(n);
            return true;
        }
    return false;
}

}  // namespace kqcore::world
