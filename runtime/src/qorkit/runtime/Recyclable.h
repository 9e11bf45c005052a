// Reference-counted objects that a pool hands out again after use (tweens): recycle() starts a new
// generation, and a RecycledHandle taken before that no longer reaches the object, nor does one
// whose object has been destroyed.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <cstdint>

namespace qorkit {

class Recyclable : public RefCounted {
public:
    uint32_t generation() const noexcept { return _generation; }
    // Called by the pool when it takes the object back; every earlier handle turns stale.
    void recycle() noexcept { ++_generation; }

private:
    uint32_t _generation = 0;
};

template <class T>
class RecycledHandle {
public:
    RecycledHandle() = default;
    explicit RecycledHandle(const T* object) : _object(object), _generation(object ? object->generation() : 0) {}
    explicit RecycledHandle(const Ref<T>& object) : RecycledHandle(object.get()) {}

    // The object while it is alive and in the generation the handle was taken in; null otherwise.
    T* get() const noexcept {
        T* p = _object.get();
        return p && p->generation() == _generation ? p : nullptr;
    }
    Ref<T> lock() const noexcept { return Ref<T>(get()); }
    bool stale() const noexcept { return get() == nullptr; }

private:
    Weak<T> _object;
    uint32_t _generation = 0;
};

}  // namespace qorkit
