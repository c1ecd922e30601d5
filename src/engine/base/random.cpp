/*
 * Reduces one 64-bit draw modulo a span computed in 64 bits, so that even INT_MIN to INT_MAX does
 * not overflow.
 */
#include "engine/base/random.h"

namespace gh {

int Random::Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

}  // namespace gh
