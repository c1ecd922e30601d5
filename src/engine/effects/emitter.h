#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/animation/keyframes/curve.h"
#include "engine/resources/sprites/sprite.h"

namespace gh {

// Written "a..b", or as one number.
struct Interval {
    float low = 0;
    float high = 0;
};
void ReadField(const Value& value, Interval& out, const FieldContext& context);

// One particle at one moment, in its node's space.
struct Particle {
    const Sprite* sprite = nullptr;
    Vec2 position{};
    Vec2 scale{};
    float rotation = 0;
    Color color;
};

// What a particle system emits; docs/animation.md explains the fields. It has no state: every particle
// follows from a seed and an age, so nothing is simulated while nothing is drawn.
struct Emitter {
    // Seconds from the start to the last particle's death; infinite if it loops or is endless.
    double Length() const;
    // Oldest first.
    void ForEachParticle(std::uint64_t seed, double age,
                         const std::function<void(const Particle&)>& visit) const;

    std::vector<Sprite> sprites;
    bool frames = false;

    float delay = 0;
    int count = 1;
    float rate = 0;
    float duration = 0;
    bool looping = false;
    bool prewarm = false;
    Interval lifetime{1, 1};
    bool endless = false;

    Vec2 area{};
    float direction = 90;
    float spread = 360;
    bool even = false;
    Interval radius;
    Interval speed;
    Vec2 gravity{};
    float drag = 0;
    Interval orbit;
    float sway = 0;

    Interval size;
    Curve<float> scale;
    Curve<float> scaleX;
    Curve<float> scaleY;
    Curve<float> alpha;
    Curve<Color> color;
    std::vector<Color> tints;
    Interval angle;
    Interval spin;
    bool align = false;
    float flutter = 0;
};

}  // namespace gh
