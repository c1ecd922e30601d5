/*
 * Computes every living particle of an emitter straight from a seed and an age, with nothing kept
 * between calls. ForEachParticle finds the rounds that may still have living particles, gives each
 * particle its own Dice by serial number, and rolls its lifetime. ParticleAt and MotionAt then go
 * on rolling the same Dice for looks and movement. The order of the rolls is therefore part of the
 * result: a roll added or moved changes all those after it.
 */
#include "engine/effects/emitter.h"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <limits>

#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/template/value.h"

namespace gh {
namespace {

constexpr float kSwayDegreesPerSecond = 130;

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Vec2 Turned(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const Vec2 turn = Heading(degrees);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

// A round is one emission of all the particles; a looping emitter has one after another.
struct Round {
    // With a duration, or without a rate, the length is the duration; a rate alone spreads a round
    // over the longest lifetime. So rate 20 with lifetime 2 and no duration gives 40 particles
    // over 2 seconds, while count 10 with neither gives a burst of length 0 that repeats after
    // each longest lifetime. The members must stay declared in this order, since period and count
    // are computed from length.
    explicit Round(const Emitter& e)
        : length(e.duration > 0 || e.rate <= 0 ? e.duration : e.lifetime.high),
          period(length > 0 ? length : e.lifetime.high),
          count(e.rate > 0 ? std::max(1, static_cast<int>(std::lround(e.rate * length))) : e.count) {}

    double length;
    double period;
    int count;
};

// The chances of one particle. They are drawn in a fixed order, so that it is the same in every frame.
class Dice {
public:
    // Prewarming yields negative serials, which simply wrap in the unsigned arithmetic.
    Dice(std::uint64_t seed, std::int64_t serial)
        : _random(Random(seed + static_cast<std::uint64_t>(serial) * 0xD1B54A32D192ED03).Next()) {}

    float Roll(Interval interval) { return Lerp(interval.low, interval.high, _random.Range(0.0f, 1.0f)); }
    float Around(float width) { return Roll({-width / 2, width / 2}); }
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        // The list must not be empty, or this divides by zero; callers check first.
        return items[_random.Next() % items.size()];
    }

private:
    Random _random;
};

struct Motion {
    Vec2 position;
    Vec2 direction;
};

Motion MotionAt(const Emitter& e, Dice& dice, float placeInRound, float age) {
    // Even particles share out the spread without a roll: four of them over 360 degrees stand at
    // -135, -45, 45 and 135 from the direction.
    const Vec2 heading =
        Heading(e.direction + (e.even ? (placeInRound - 0.5f) * e.spread : dice.Around(e.spread)));
    const Vec2 start = Vec2{dice.Around(e.area.x), dice.Around(e.area.y)} + heading * dice.Roll(e.radius);
    const Vec2 launch = heading * dice.Roll(e.speed);

    // The exact solution of v' = gravity - drag * v.
    const bool hasDrag = e.drag > 0.01f;
    // At drag 1 and age 1 about 0.37 of the launch speed is left, glide is 0.63 and fall 0.37;
    // without drag, glide would be 1 and fall 0.5. A tiny drag counts as none, which keeps the
    // divisions away from zero.
    const float speedLeft = hasDrag ? std::exp(-e.drag * age) : 1;
    const float glide = hasDrag ? (1 - speedLeft) / e.drag : age;
    const float fall = hasDrag ? (age - glide) / e.drag : age * age / 2;
    Vec2 position = start + launch * glide + e.gravity * fall;
    const Vec2 velocity = launch * speedLeft + e.gravity * glide;

    // Rolled even without sway, so that switching sway on leaves the later rolls as they were.
    // Subtracting the wave's value at birth lets the particle start exactly at its place.
    const float phase = dice.Around(360);
    if (e.sway != 0)
        position.x += e.sway * (Heading(phase + kSwayDegreesPerSecond * age).y - Heading(phase).y);
    const float turn = dice.Roll(e.orbit) * age;
    // Orbit turns place and direction together about the node's origin. A particle at rest has no
    // direction of its own, so its heading stands in for aligning.
    return {Turned(position, turn), Turned(velocity == Vec2{} ? heading : velocity, turn)};
}

// `life` runs from 0 at its birth to 1 at its death.
Particle ParticleAt(const Emitter& e, Dice& dice, float placeInRound, float age, float life) {
    const Motion motion = MotionAt(e, dice, placeInRound, age);
    // With 4 sprites, life 0.5 shows index 2. Life can round up to 1 as a float, which would give
    // index 4, hence the limit below.
    const auto frame = static_cast<std::size_t>(life * static_cast<float>(e.sprites.size()));
    const Sprite& sprite = e.frames ? e.sprites[std::min(frame, e.sprites.size() - 1)] : dice.Pick(e.sprites);

    Vec2 scale = Vec2{e.scaleX.AtOr(life, 1), e.scaleY.AtOr(life, 1)} * e.scale.AtOr(life, 1);
    // The rolled size is a width: a sprite 50 wide with size 25 is scaled by 0.5 on both axes and
    // keeps its proportions.
    if (e.size.high > 0 && sprite.Size().x > 0) scale *= dice.Roll(e.size) / sprite.Size().x;
    // Flutter counts turns per second. The cosine takes the height through zero to its mirror
    // image and back, like a sheet tumbling.
    if (e.flutter != 0) scale.y *= Heading(dice.Around(360) + 360 * e.flutter * age).x;

    float rotation = dice.Roll(e.angle);
    rotation += dice.Roll(e.spin) * age;
    if (e.align) rotation += glm::degrees(std::atan2(motion.direction.y, motion.direction.x));

    Color color = e.color.AtOr(life, kWhite) * (e.tints.empty() ? kWhite : dice.Pick(e.tints));
    color.a *= Clamp01(e.alpha.AtOr(life, 1));
    return {&sprite, motion.position, scale, rotation, color};
}

}  // namespace

void ReadField(const Value& value, Interval& out, const FieldContext&) {
    const std::string_view word = value.Text();
    const std::size_t dots = word.find("..");
    const std::optional<float> low = ParseFloat(word.substr(0, dots));
    // A single number serves as both ends, and the ends may come in either order: "2..0.5" reads
    // as 0.5 to 2.
    const std::optional<float> high =
        dots == std::string_view::npos ? low : ParseFloat(word.substr(dots + 2));
    if (!low || !high) value.Fail("expected a number, or a range such as 0.5..2");
    out = {std::min(*low, *high), std::max(*low, *high)};
}

double Emitter::Length() const {
    if (looping || endless) return std::numeric_limits<double>::infinity();
    // Reckons with the longest lifetime: delay 1, duration 2 and lifetime 0.5..3 give 6, even if
    // the last particle happens to die sooner.
    return delay + Round(*this).length + lifetime.high;
}

void Emitter::ForEachParticle(std::uint64_t seed, double age,
                              const std::function<void(const Particle&)>& visit) const {
    const double time = age - delay;
    // A positive longest lifetime also keeps the round's period above zero, by which roundAt
    // divides.
    if (sprites.empty() || time < 0 || lifetime.high <= 0) return;
    const Round round(*this);
    const auto roundAt = [&](double t) { return static_cast<std::int64_t>(std::floor(t / round.period)); };
    const bool repeats = looping && !endless;
    const std::int64_t last = repeats ? roundAt(time) : 0;
    // Particles born before this round are dead by now. With period 2, longest lifetime 3 and time
    // 5, rounds 1 and 2 are visited. At time 0 the first would be -2; only prewarming keeps such
    // rounds from before the start.
    std::int64_t first = repeats ? roundAt(time - lifetime.high) : 0;
    if (!prewarm) first = std::max<std::int64_t>(first, 0);

    for (std::int64_t serial = first * round.count, number = first; number <= last; ++number) {
        for (int i = 0; i < round.count; ++i, ++serial) {
            // Births are spread over the round: length 2 with 4 particles gives 0, 0.5, 1 and 1.5
            // seconds. Kept as a double until the large times have cancelled out.
            const double lived =
                time - static_cast<double>(number) * round.period - round.length * i / round.count;
            Dice dice(seed, serial);
            const float span = dice.Roll(lifetime);
            if (lived < 0 || span <= 0 || (lived >= span && !endless)) continue;
            const float place = (static_cast<float>(i) + 0.5f) / static_cast<float>(round.count);
            // An endless particle outlives its span and runs through its curves again: span 2 and
            // age 5 give life 0.5.
            visit(ParticleAt(*this, dice, place, static_cast<float>(lived),
                             static_cast<float>(std::fmod(lived / span, 1.0))));
        }
    }
}

}  // namespace gh
