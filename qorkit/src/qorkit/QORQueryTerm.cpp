// Query terms and their text form.
#include "qorkit/QORQueryTerm.h"

#include "qorkit/runtime/NumberFormat.h"

namespace qorkit {

QORQueryTerm QORQueryTerm::Name(Dynamic name) {
    QORQueryTerm t(Kind::Name);
    t.name = std::move(name);
    return t;
}

QORQueryTerm QORQueryTerm::Index(int32_t index) {
    QORQueryTerm t(Kind::Index);
    t.value = index;
    return t;
}

// An object matches when it has all of these bits: 3 against an object with tags 1 fails, because
// bit 2 is missing. Bits of 0 match every object.
QORQueryTerm QORQueryTerm::Tags(int32_t bits) {
    QORQueryTerm t(Kind::Tags);
    t.value = bits;
    return t;
}

// The term shares the shape, so moving it later changes what the term matches. It must not be
// null, as validateObject calls it unchecked.
QORQueryTerm QORQueryTerm::Within(Ref<geom::IQORShape> shape) {
    QORQueryTerm t(Kind::Within);
    t.shape = std::move(shape);
    return t;
}

// One instance for the whole program; a query stores a copy.
const QORQueryTerm& QORQueryTerm::Not() {
    static const QORQueryTerm t(Kind::Not);
    return t;
}

const QORQueryTerm& QORQueryTerm::Is() {
    static const QORQueryTerm t(Kind::Is);
    return t;
}

std::string QORQueryTerm::toString() const {
    switch (kind) {
        case Kind::ObjectType: return "ObjectType(" + typeName + ")";
        case Kind::Name: return "Name(" + name.toString() + ")";
        case Kind::Index: return "Index(" + formatInt(value) + ")";
        case Kind::Tags: return "Tags(" + formatInt(value) + ")";
        case Kind::Within: return "Within(shape)";
        case Kind::Not: return "Not";
        case Kind::Is: return "Is";
    }
    // Reached only if kind holds a value outside the enum.
    return "?";
}

}  // namespace qorkit
