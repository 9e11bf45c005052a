// An allocator for node-based standard containers that keeps freed single-element blocks for
// reuse, so a map whose keys come and go allocates nothing once it has held its largest size.
// Blocks are shared by every container of the same element type. Main thread only.
#pragma once

#include <cstddef>
#include <new>

namespace qorkit::support {

template <class T>
class RecyclingAllocator {
public:
    using value_type = T;

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) {}

    T* allocate(std::size_t n) {
        if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
        if (Block*& free = _free(); free) {
            Block* b = free;
            free = b->next;
            return reinterpret_cast<T*>(b);
        }
        return reinterpret_cast<T*>(::operator new(sizeof(Block)));
    }

    void deallocate(T* p, std::size_t n) {
        if (n != 1) {
            ::operator delete(p);
            return;
        }
        Block* b = reinterpret_cast<Block*>(p);
        b->next = _free();
        _free() = b;
    }

    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const { return true; }
    template <class U>
    bool operator!=(const RecyclingAllocator<U>&) const { return false; }

private:
    union Block {
        Block* next;
        alignas(T) unsigned char storage[sizeof(T)];
    };
    // Reachable for the whole run, so kept blocks are not leaks.
    static Block*& _free() {
        static Block* head = nullptr;
        return head;
    }
};

}  // namespace qorkit::support
