#pragma once

#include <span>

#include "engine/base/geometry.h"

namespace gh {

struct Bezier {
    // The point at `mu` of the curve with these control points: the last one from 1 on, and
    // extrapolated below 0. With no points it is zero.
    static Vec2 GetPosition(std::span<const Vec2> points, float mu);
    // Likewise for the curve of order `n`, which takes the first n + 1 points.
    static Vec2 GetPosition(std::span<const Vec2> points, int n, float mu);
};

}  // namespace gh
