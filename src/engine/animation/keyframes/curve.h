#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"

namespace gh {

class FieldContext;
class Sprite;
struct Value;

enum class Easing { Linear, In, Out, Smooth, Back, Spring, Bounce, Step };

// 0 at 0 and 1 at 1; Back and Spring pass 1 on the way.
float Eased(Easing easing, float t);

// Unlike Lerp, these go on past either end, so that an easing can overshoot.
inline float Interpolate(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 Interpolate(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Color Interpolate(Color a, Color b, float t) {
    return Lerp(a, b, t);
}
// What cannot be mixed holds until the next key.
template <class T>
T Interpolate(const T& a, const T&, float) {
    return a;
}

// A value that changes with time, written in templates as docs/animation.md says.
template <class T>
struct Curve {
    struct Key {
        float time = 0;
        T value{};
        std::optional<Easing> easing;  // of the way into this key
    };
    std::vector<Key> keys;  // in order of time

    explicit operator bool() const { return !keys.empty(); }
    float Length() const { return keys.empty() ? 0 : keys.back().time; }

    // It must have a key.
    T At(float time, Easing usual = Easing::Linear) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& last = next[-1];
        if (next == keys.end()) return last.value;
        const float t = (time - last.time) / (next->time - last.time);
        return Interpolate(last.value, next->value, Eased(next->easing.value_or(usual), t));
    }
    T AtOr(float time, T otherwise) const { return keys.empty() ? otherwise : At(time); }
};

void ReadField(const Value& value, Easing& out, const FieldContext&);
// For float, Vec2, Color, bool and Sprite.
template <class T>
void ReadField(const Value& value, Curve<T>& out, const FieldContext& context);

}  // namespace gh
