// How many running tweens each object has, so the manager can skip its list walk for an object with
// none. An open-addressing table keyed by the object's address; it allocates only when it grows.
#pragma once

#include <cstddef>
#include <vector>

namespace qorkit::tween {

class TweenObjectCounts {
public:
    TweenObjectCounts() : _slots(64) {}

    void add(const void* object);
    void remove(const void* object);
    int count(const void* object) const;
    void clear();

private:
    struct Slot {
        const void* object = nullptr;
        int count = 0;
    };
    std::size_t _find(const void* object) const;
    void _grow();

    std::vector<Slot> _slots;
    std::size_t _used = 0;
};

}  // namespace qorkit::tween
