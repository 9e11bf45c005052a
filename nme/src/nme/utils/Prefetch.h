// Asks for a block of memory to be brought into the CPU cache ahead of its use: the walks over many
// display objects, which lie apart in memory, would otherwise mostly wait for them.
#pragma once

#include <cstddef>

namespace nme::utils {

inline void prefetchBytes(const void* at, std::size_t size) {
    const char* bytes = static_cast<const char*>(at);
    for (std::size_t offset = 0; offset < size; offset += 64) __builtin_prefetch(bytes + offset);  // a cache line
}

}  // namespace nme::utils
