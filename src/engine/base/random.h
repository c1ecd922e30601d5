#pragma once

#include <cstdint>

namespace gh {

// A small generator that gives the same numbers on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t Next();
    // From `low` up to but not including `high`; `low` when the range is empty.
    int Range(int low, int high);
    float Range(float low, float high);

private:
    std::uint64_t _state;
};

}  // namespace gh
