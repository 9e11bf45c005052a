// Slot storage for pooled things (signal connections, render nodes, active sounds): a freed slot is
// reused by the next add, and each slot's generation count grows on every free, so a Handle kept
// from before the reuse is detected as stale and reaches nothing. Elements never move (deque).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace qorkit {

template <class T>
class Pool {
public:
    struct Handle {
        uint32_t index = UINT32_MAX;
        uint32_t generation = 0;
        bool operator==(const Handle&) const = default;
        // True for a handle that was ever given out (it may still be stale).
        explicit operator bool() const noexcept { return index != UINT32_MAX; }
    };

    template <class... A>
    Handle add(A&&... args) {
        uint32_t index;
        if (!_free.empty()) {
            index = _free.back();
            _free.pop_back();
        } else {
            index = static_cast<uint32_t>(_slots.size());
            _slots.emplace_back();
        }
        Slot& s = _slots[index];
        s.value.emplace(std::forward<A>(args)...);
        ++_live;
        return Handle{index, s.generation};
    }

    // The element, or null when the handle is stale or empty.
    T* get(Handle h) noexcept {
        if (!alive(h)) return nullptr;
        return &*_slots[h.index].value;
    }
    const T* get(Handle h) const noexcept { return const_cast<Pool*>(this)->get(h); }
    bool alive(Handle h) const noexcept {
        return h.index < _slots.size() && _slots[h.index].generation == h.generation && _slots[h.index].value;
    }

    // Frees the element; false (and nothing done) for a stale handle.
    bool remove(Handle h) {
        if (!alive(h)) return false;
        Slot& s = _slots[h.index];
        s.value.reset();
        ++s.generation;
        _free.push_back(h.index);
        --_live;
        return true;
    }

    std::size_t size() const noexcept { return _live; }

    // Visits live elements in slot order; fn may remove any element, including the one it visits.
    template <class F>
    void forEach(F&& fn) {
        for (uint32_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i].value) fn(Handle{i, _slots[i].generation}, *_slots[i].value);
        }
    }

    // Frees everything; every handle given out so far turns stale.
    void clear() {
        for (uint32_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i].value) remove(Handle{i, _slots[i].generation});
        }
    }

private:
    struct Slot {
        std::optional<T> value;
        uint32_t generation = 0;
    };
    std::deque<Slot> _slots;
    std::vector<uint32_t> _free;
    std::size_t _live = 0;
};

}  // namespace qorkit
