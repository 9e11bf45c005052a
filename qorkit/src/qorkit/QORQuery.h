// A selection of game objects described by chained terms (class, name, index, containing shape,
// with Not and Is markers) and one optional filter (closest to a point, or at most n objects). A
// single object is tested against a single term with validateObject.
#pragma once

#include <optional>
#include <vector>

#include "qorkit/QORQueryTerm.h"
#include "qorkit/geom/QORVector2D.h"

namespace qorkit {

struct QORQueryFilter {
    enum class Kind { ClosestTo = 0, Max = 1 };
    Kind kind;
    Ref<geom::QORVector2D> point;  // ClosestTo
    int max = 0;                   // Max

    static QORQueryFilter ClosestTo(Ref<geom::QORVector2D> p) { return {Kind::ClosestTo, std::move(p), 0}; }
    static QORQueryFilter Max(int n) { return {Kind::Max, nullptr, n}; }
};

class QORQuery : public RefCounted {
public:
    std::vector<QORQueryTerm> _terms;
    std::optional<QORQueryFilter> _filter;

    template <class T>
    QORQuery& type(std::string typeName = {}) {
        _terms.push_back(QORQueryTerm::ObjectType<T>(std::move(typeName)));
        return *this;
    }
    QORQuery& name(Dynamic n) { return _push(QORQueryTerm::Name(std::move(n))); }
    QORQuery& index(int i) { return _push(QORQueryTerm::Index(i)); }
    // `not` is reserved in C++.
    QORQuery& not_() { return _push(QORQueryTerm::Not()); }
    QORQuery& is() { return _push(QORQueryTerm::Is()); }
    QORQuery& within(Ref<geom::IQORShape> shape) { return _push(QORQueryTerm::Within(std::move(shape))); }
    // With copy, later changes to the caller's vector do not reach the query.
    QORQuery& closestTo(const Ref<geom::QORVector2D>& point, bool copy = false);
    QORQuery& max(int n);

    // Whether the object satisfies the term (reversed with invert); throws for the markers.
    static bool validateObject(const QORObject& object, const QORQueryTerm& term, bool invert = false);

private:
    QORQuery& _push(QORQueryTerm t) {
        _terms.push_back(std::move(t));
        return *this;
    }
};

}  // namespace qorkit
