// Members made on first use (signals created on first access): the object the pointer holds,
// made with its default constructor when the pointer is still empty.
#pragma once

#include <memory>

namespace qorkit::support {

template <class T>
T& lazy(std::unique_ptr<T>& p) {
    if (!p) p = std::make_unique<T>();
    return *p;
}

}  // namespace qorkit::support
