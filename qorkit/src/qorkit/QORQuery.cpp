// Query filters and the test of one object against one term.
#include "qorkit/QORQuery.h"

#include "qorkit/QORObject.h"
#include "qorkit/runtime/Error.h"

namespace qorkit {

QORQuery& QORQuery::closestTo(const Ref<geom::QORVector2D>& point, bool copy) {
    _filter = QORQueryFilter::ClosestTo(copy && point ? point->copy() : point);
    return *this;
}

QORQuery& QORQuery::max(int n) {
    _filter = QORQueryFilter::Max(n);
    return *this;
}

bool QORQuery::validateObject(const QORObject& object, const QORQueryTerm& term, bool invert) {
    bool ok;
    switch (term.kind) {
        case QORQueryTerm::Kind::ObjectType: ok = term.isInstance && term.isInstance(object); break;
        case QORQueryTerm::Kind::Name: {
            // The entity keeps no name as an empty text; a null argument matches that.
            std::string wanted = term.name.isNullOrUndefined() ? std::string() : term.name.toString();
            ok = wanted == object.name;
            break;
        }
        case QORQueryTerm::Kind::Index: ok = object.index == term.value; break;
        case QORQueryTerm::Kind::Tags: ok = (term.value & ~object._tags) == 0; break;
        case QORQueryTerm::Kind::Within: ok = term.shape->containsPoint(object.transform->get_position()); break;
        default: throw Error("Unknown query term '" + term.toString() + "'");
    }
    return invert ? !ok : ok;
}

}  // namespace qorkit
