#pragma once

#include <cstddef>
#include <cstdint>

namespace gh {

// Asks for the cache lines of `bytes` from `object` on, without waiting for them. Any address will do, since
// nothing is read from it.
inline void Prefetch(const void* object, std::size_t bytes) {
    constexpr std::size_t kCacheLine = 64;
    const auto first = reinterpret_cast<std::uintptr_t>(object);
    for (std::size_t at = 0; at < bytes; at += kCacheLine)
        __builtin_prefetch(reinterpret_cast<const void*>(first + at));
}

}  // namespace gh
