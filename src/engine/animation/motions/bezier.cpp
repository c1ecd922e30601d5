#include "engine/animation/motions/bezier.h"

#include <algorithm>
#include <cmath>

namespace gh {

Vec2 Bezier::GetPosition(std::span<const Vec2> points, float mu) {
    return GetPosition(points, static_cast<int>(points.size()) - 1, mu);
}

Vec2 Bezier::GetPosition(std::span<const Vec2> points, int n, float mu) {
    n = std::min(n, static_cast<int>(points.size()) - 1);
    if (n < 0) return {};
    if (mu >= 1) return points[static_cast<std::size_t>(n)];

    // Each weight follows from the one before, so no factorial is ever formed.
    Vec2 result{};
    double weight = std::pow(1.0 - mu, n);
    for (int i = 0; i <= n; ++i) {
        result += points[static_cast<std::size_t>(i)] * static_cast<float>(weight);
        weight *= mu / (1.0 - mu) * (n - i) / (i + 1);
    }
    return result;
}

}  // namespace gh
