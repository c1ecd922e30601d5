#include "engine/base/random.h"

namespace gh {

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float low, float high) {
    return low + (high - low) * (static_cast<float>(Next() >> 40) / (1 << 24));
}

}  // namespace gh
