// One term of an object query: by class, name, index, tag bits or containing shape, or one of the
// two markers Not and Is that a query's term list may hold.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "qorkit/geom/IQORShape.h"
#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

namespace qorkit {

class QORObject;

class QORQueryTerm {
public:
    enum class Kind { ObjectType = 0, Name = 1, Index = 2, Tags = 3, Within = 4, Not = 5, Is = 6 };

    Kind kind;
    std::function<bool(const QORObject&)> isInstance;  // ObjectType
    std::string typeName;                              // ObjectType, for the text form
    Dynamic name;                                      // Name
    int32_t value = 0;                                 // Index, Tags
    Ref<geom::IQORShape> shape;                        // Within

    template <class T>
    static QORQueryTerm ObjectType(std::string typeName = {}) {
        QORQueryTerm t(Kind::ObjectType);
        // A base of every object (QORObject itself) matches them all: the cast would be a test of
        // a reference's address against null.
        if constexpr (std::is_base_of_v<T, QORObject>) t.isInstance = [](const QORObject&) { return true; };
        else t.isInstance = [](const QORObject& o) { return dynamic_cast<const T*>(&o) != nullptr; };
        t.typeName = std::move(typeName);
        return t;
    }
    static QORQueryTerm Name(Dynamic name);
    static QORQueryTerm Index(int32_t index);
    static QORQueryTerm Tags(int32_t bits);
    static QORQueryTerm Within(Ref<geom::IQORShape> shape);
    // The two shared markers.
    static const QORQueryTerm& Not();
    static const QORQueryTerm& Is();

    std::string toString() const;

private:
    explicit QORQueryTerm(Kind k) : kind(k) {}
};

}  // namespace qorkit
