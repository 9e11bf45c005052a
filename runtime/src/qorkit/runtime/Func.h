// A function value that may be empty: calling an empty one throws "Null Function Pointer", as the
// runtime does, instead of std::bad_function_call.
#pragma once

#include "qorkit/runtime/Error.h"

#include <cstddef>
#include <functional>
#include <utility>

namespace qorkit {

template <class Signature>
class Func;

template <class R, class... A>
class Func<R(A...)> {
public:
    Func() noexcept = default;
    Func(std::nullptr_t) noexcept {}
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Func> &&
                                                std::is_invocable_r_v<R, F&, A...>>>
    Func(F&& f) : _fn(std::forward<F>(f)) {}

    R operator()(A... args) const {
        if (!_fn) throw Error::nullFunctionPointer();
        return _fn(std::forward<A>(args)...);
    }
    explicit operator bool() const noexcept { return static_cast<bool>(_fn); }
    bool operator==(std::nullptr_t) const noexcept { return !_fn; }
    void reset() noexcept { _fn = nullptr; }

private:
    std::function<R(A...)> _fn;
};

}  // namespace qorkit
