// Asks for a block of memory to be brought into the CPU cache ahead of its use: the walks over many
// display objects, which lie apart in memory, would otherwise mostly wait for them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nme::utils {

// Every cache line the block touches: objects are aligned to 16 bytes, not to a line, so a block
// usually reaches one line further than its size.
inline void prefetchBytes(const void* at, std::size_t size) {
    constexpr std::uintptr_t line = 64;
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(at) & ~(line - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(at) + size;
    for (std::uintptr_t a = first; a < end; a += line) __builtin_prefetch(reinterpret_cast<const void*>(a));
}

}  // namespace nme::utils
