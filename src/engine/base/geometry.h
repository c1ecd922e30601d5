#pragma once

#include <glm/vec2.hpp>

namespace gh {

// x runs to the right and y up, in the world and on the screen alike. Angles are degrees, anticlockwise.
using Vec2 = glm::vec2;

struct Rect {
    Vec2 min{};
    Vec2 size{};

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < Max().x && p.y < Max().y; }
    bool operator==(const Rect&) const = default;
};

// Widths of the four edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Straight (not premultiplied) alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    static Affine Of(Vec2 position, float degrees, Vec2 scale);
    Vec2 Point(Vec2 p) const { return origin + Direction(p); }
    Vec2 Direction(Vec2 d) const { return xAxis * d.x + yAxis * d.y; }
    // `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
    // A transform that flattens the plane has no inverse; the result then sends every point to zero.
    Affine Inverse() const;
};

// Not-a-number gives 0.
constexpr float Clamp01(float t) {
    return t > 0 ? (t < 1 ? t : 1) : 0;
}

// These three hold t to 0..1.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

float Distance(Vec2 a, Vec2 b);
// At most `step` from `from` toward `to`, and never past it.
Vec2 MoveTowards(Vec2 from, Vec2 to, float step);

}  // namespace gh
