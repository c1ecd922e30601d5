/*
 * Builds and inverts plane transforms held as two axes and an origin, and measures and steps
 * between points.
 */
#include "engine/base/geometry.h"

#include <cmath>
#include <numbers>

namespace gh {

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // Zero, subnormal, infinite and not-a-number determinants all end here, before the divisions.
    if (!std::isnormal(determinant)) return {{}, {}, {}};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    // Direction leaves out the origin, so this makes the inverse send the old origin to zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

float Distance(Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = Distance(from, to);
    // The zero test matters for a negative step, where equal points would divide by zero.
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

}  // namespace gh
