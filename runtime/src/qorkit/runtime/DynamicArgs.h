// Argument lists of Dynamic values made in place. Built from a braced list instead, each value is
// copied out of the list, and where it was made from an object reference in view GCC's optimiser
// takes the copy's text alternative for possibly unset (-Wmaybe-uninitialized).
#pragma once

#include "qorkit/runtime/Dynamic.h"

#include <utility>
#include <vector>

namespace qorkit {

template <class... Values>
std::vector<Dynamic> dynamicArgs(Values&&... values) {
    std::vector<Dynamic> args;
    args.reserve(sizeof...(values));
    (args.emplace_back(std::forward<Values>(values)), ...);
    return args;
}

}  // namespace qorkit
