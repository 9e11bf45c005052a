// A value that holds either an A or a B and knows which.
#pragma once

#include <variant>

namespace qorkit::core {

template <class A, class B>
class OneOf {
public:
    static OneOf fromA(A a) { return OneOf(std::variant<A, B>(std::in_place_index<0>, std::move(a))); }
    static OneOf fromB(B b) { return OneOf(std::variant<A, B>(std::in_place_index<1>, std::move(b))); }
    // The held value, or the type's empty value when the other alternative is held.
    static A toA(const OneOf& v) { return v._v.index() == 0 ? std::get<0>(v._v) : A{}; }
    static B toB(const OneOf& v) { return v._v.index() == 1 ? std::get<1>(v._v) : B{}; }
    bool isA() const { return _v.index() == 0; }

private:
    explicit OneOf(std::variant<A, B> v) : _v(std::move(v)) {}
    std::variant<A, B> _v;
};

}  // namespace qorkit::core
