#pragma once

#include <cstdint>

namespace gh {

// A small generator that gives the same numbers on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : _state(seed) {}

    // SplitMix64.
    std::uint64_t Next() {
        std::uint64_t z = _state += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }
    // From `low` up to but not including `high`; `low` when the range is empty.
    int Range(int low, int high);
    float Range(float low, float high) {
        return low + (high - low) * (static_cast<float>(Next() >> 40) / (1 << 24));
    }

private:
    std::uint64_t _state;
};

}  // namespace gh
