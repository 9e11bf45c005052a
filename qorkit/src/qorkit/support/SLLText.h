// Text form of a list element, for the lists' toString: objects by their own toString, numbers in
// the general form with 15 significant digits, strings as they are.
#pragma once

#include <string>
#include <type_traits>

#include "qorkit/runtime/NumberFormat.h"

namespace qorkit::support::detail {

template <class T>
std::string sllText(const T& v) {
    if constexpr (requires { v->toString(); }) {
        return v ? std::string(v->toString()) : std::string("null");
    } else if constexpr (requires { v.toString(); }) {
        return v.toString();
    } else if constexpr (std::is_arithmetic_v<T>) {
        return formatNumber(static_cast<double>(v));
    } else if constexpr (std::is_convertible_v<const T&, std::string>) {
        return std::string(v);
    } else {
        return "?";
    }
}

}  // namespace qorkit::support::detail
