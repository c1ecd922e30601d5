/*
 * Shapes the way between two keys and reads curves from template values. Eased maps the fraction
 * of the way that has passed to the fraction of the change to show, and Curve::At mixes two
 * neighbouring keys by it. ReadField turns each written item into a key and keeps the keys in
 * order of time, which the search in At relies on.
 */
#include "engine/animation/keyframes/curve.h"

#include <cmath>
#include <numbers>

#include "engine/base/numbers.h"
#include "engine/resources/sprites/sprite.h"
#include "engine/template/declaration.h"

namespace gh {
namespace {

// A fall, and then two ever smaller rebounds.
float Bounce(float t) {
    // Dips from 1 to 1 - height halfway and comes back to 1: the first rebound is lowest at t =
    // 0.66, with 0.84.
    const auto arc = [t](float from, float to, float height) {
        const float u = (t - from) / (to - from);
        return 1 - 4 * height * u * (1 - u);
    };
    if (t < 0.5f) return 4 * t * t;
    return t < 0.82f ? arc(0.5f, 0.82f, 0.16f) : arc(0.82f, 1, 0.04f);
}

// So that a fault in a part of a key names the key's line.
Value PartOf(const Value& key, const std::string& field, std::string_view text) {
    return {.name = field, .text = std::string(text), .place = key.place};
}

}  // namespace

float Eased(Easing easing, float t) {
    // Step depends on this: it gives 0 all the way and jumps only here.
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::In: return t * t;
        case Easing::Out: return 1 - left * left;
        case Easing::Smooth: return t * t * (3 - 2 * t);
        // Passes 1 once left is below 1.7 / 2.7, and peaks near 1.1.
        case Easing::Back: return 1 + left * left * (1.7f - 2.7f * left);
        case Easing::Spring:
            return 1 - left * std::exp(-4.5f * t) * std::cos(4 * std::numbers::pi_v<float> * t);
        case Easing::Bounce: return Bounce(t);
        case Easing::Step: return 0;
    }
    return t;
}

void ReadField(const Value& value, Easing& out, const FieldContext&) {
    // The choice is cast straight to Easing, so the words must stay in the order of the enum.
    out = static_cast<Easing>(
        ReadChoice(value, {"linear", "in", "out", "smooth", "back", "spring", "bounce", "step"}));
}

template <class T>
void ReadField(const Value& value, Curve<T>& out, const FieldContext& context) {
    const std::span<const Value> items =
        value.kind == Value::Kind::List ? std::span(value.items) : std::span(&value, 1);
    out.keys.clear();
    for (const Value& item : items) {
        const std::vector<std::string_view> parts = Split(item.Text(), ':');
        if (parts.size() > 3) value.Fail("a key is written value, time:value or time:value:easing");
        const auto part = [&](std::size_t index) { return PartOf(item, value.name, parts[index]); };

        typename Curve<T>::Key key;
        if (parts.size() > 1) {
            ReadField(part(0), key.time, context);
        } else if (items.size() > 1) {
            // Items without a time spread evenly from 0 to 1: three of them get 0, 0.5 and 1. A
            // single one stays at 0.
            key.time = static_cast<float>(out.keys.size()) / static_cast<float>(items.size() - 1);
        }
        ReadField(part(parts.size() > 1 ? 1 : 0), key.value, context);
        if (parts.size() > 2) ReadField(part(2), key.easing, context);
        // Equal times pass and make a jump. Length is 0 before the first key, so a negative first
        // time fails too.
        if (key.time < out.Length()) value.Fail("the times of the keys must not go back");
        out.keys.push_back(std::move(key));
    }
}

template void ReadField(const Value&, Curve<float>&, const FieldContext&);
template void ReadField(const Value&, Curve<Vec2>&, const FieldContext&);
template void ReadField(const Value&, Curve<Color>&, const FieldContext&);
template void ReadField(const Value&, Curve<bool>&, const FieldContext&);
template void ReadField(const Value&, Curve<Sprite>&, const FieldContext&);

}  // namespace gh
