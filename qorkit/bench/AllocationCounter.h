// Counts every global operator new and delete of the program, so a benchmark can report allocations
// per frame and the allocations alive (allocations - frees).
// Include from exactly one file of a benchmark program.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long> allocations{0};
inline std::atomic<long> frees{0};
// Every delete frees here directly: one delete calling another made GCC, seeing malloc behind
// the inlined new, report the inner call as mismatched.
inline void release(void* p) noexcept {
    if (p) frees.fetch_add(1, std::memory_order_relaxed);
    std::free(p);
}
inline void* allocate(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
}

void* operator new(std::size_t n) { return bench::allocate(n); }
void* operator new[](std::size_t n) { return bench::allocate(n); }
void operator delete(void* p) noexcept { bench::release(p); }
void operator delete[](void* p) noexcept { bench::release(p); }
void operator delete(void* p, std::size_t) noexcept { bench::release(p); }
void operator delete[](void* p, std::size_t) noexcept { bench::release(p); }
