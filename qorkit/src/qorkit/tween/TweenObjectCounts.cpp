// Linear probing with backward-shift deletion (no tombstones), at most half full.
#include "qorkit/tween/TweenObjectCounts.h"

#include <cstdint>
#include <utility>

namespace qorkit::tween {

namespace {
// Keeps a count per object address in a table whose size is a power of two: add and remove locate
// a slot through the same probe, and an entry leaves when its count reaches zero. A probe ends at
// the object or at an empty slot, so the table must keep empty slots.
std::size_t hashOf(const void* p, std::size_t mask) {
    auto v = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
    return static_cast<std::size_t>((v >> 4) * 0x9E3779B97F4A7C15ull >> 20) & mask;
}
}  // namespace

std::size_t TweenObjectCounts::_find(const void* object) const {
    std::size_t mask = _slots.size() - 1;
    std::size_t i = hashOf(object, mask);
    while (_slots[i].object && _slots[i].object != object) i = (i + 1) & mask;
    return i;
}

int TweenObjectCounts::count(const void* object) const {
    const Slot& s = _slots[_find(object)];
    return s.object ? s.count : 0;
}

void TweenObjectCounts::add(const void* object) {
    if (!object) return;
    // With 64 slots and 32 used, (32 + 1) * 2 = 66, so the table doubles before the lookup, even
    // for an object already present.
    if ((_used + 1) * 2 > _slots.size()) _grow();
    Slot& s = _slots[_find(object)];
    if (!s.object) {
        s.object = object;
        ++_used;
    }
    ++s.count;
}

void TweenObjectCounts::remove(const void* object) {
    if (!object) return;
    std::size_t mask = _slots.size() - 1;
    std::size_t i = _find(object);
    if (!_slots[i].object || --_slots[i].count > 0) return;
    // Shift later members of the probe run back into the hole.
    std::size_t hole = i;
    for (std::size_t j = (i + 1) & mask; _slots[j].object; j = (j + 1) & mask) {
        std::size_t home = hashOf(_slots[j].object, mask);
        // True when the entry's home lies after the hole, up to j, counted around the table. Such
        // an entry stays, since a move would put it before its home, where _find would miss it.
        // With hole 5 and j 7, home 6 stays and home 4 moves.
        bool between = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
        if (!between) {
            _slots[hole] = _slots[j];
            hole = j;
        }
    }
    _slots[hole] = Slot();
    --_used;
}

void TweenObjectCounts::clear() {
    for (Slot& s : _slots) s = Slot();
    _used = 0;
}

void TweenObjectCounts::_grow() {
    std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(_slots.size() * 2));
    _used = 0;
    for (const Slot& s : old) {
        if (!s.object) continue;
        Slot& n = _slots[_find(s.object)];
        n = s;
        ++_used;
    }
}

}  // namespace qorkit::tween
