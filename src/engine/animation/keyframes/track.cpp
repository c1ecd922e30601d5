/*
 * Binds the keys of a track to a node, poses the node at a given time and later puts it back. The
 * constructor records the node's values, Pose samples the curves with those values as the
 * fallback, and Restore writes them back. Both write through Apply, which touches only what the
 * track has keys for, so other changes made to the node meanwhile survive.
 */
#include "engine/animation/keyframes/track.h"

#include "engine/draw/drawables/image.h"
#include "engine/draw/drawables/sprite_renderer.h"
#include "engine/draw/views/canvas.h"
#include "engine/template/declaration.h"

namespace gh {

void Track::Declare(Declaration<Track>& d) {
    // Kept unresolved, since the track is shared between animators; each finds its own node from
    // it.
    d.Custom("node", [](Track& track, const Value& value, const FieldContext&) { track.path = value; });
    d.Field("ease", &Track::ease);
    d.Field("delay", &Track::delay);
    d.Field("move", &Track::move);
    d.Field("pos", &Track::pos);
    d.Field("scale", &Track::scale);
    d.Field("size", &Track::size);
    d.Field("rotation", &Track::rotation);
    d.Field("alpha", &Track::alpha);
    d.Field("color", &Track::color);
    d.Field("sprite", &Track::sprite);
    d.Field("active", &Track::active);
}

float Track::Length() const {
    // Curves without keys count as 0: a delay of 0.5 with curves of 1 and 2 gives 2.5.
    return delay + std::max({move.Length(), pos.Length(), scale.Length(), size.Length(), rotation.Length(),
                             alpha.Length(), color.Length(), sprite.Length(), active.Length()});
}

BoundTrack::BoundTrack(const Track& track, Node& node)
    : _track(&track),
      _node(&node),
      _rest{.position = node.AnchoredPosition(),
            .scale = node.Scale(),
            .size = node.SizeDelta(),
            .rotation = node.Rotation(),
            .isActive = node.IsActive()} {
    const Look look = FindLook();
    if (look.color) _rest.color = *look.color;
    if (look.sprite) _rest.sprite = *look.sprite;
    if (!track.alpha) return;
    // A node with a colour of its own uses a group only if it already has one, and otherwise fades
    // through that colour. A node without a colour is given a group, which Restore does not take
    // away.
    _group = look.color ? node.Get<CanvasGroup>() : &node.GetOrAdd<CanvasGroup>();
    _rest.alpha = _group ? _group->alpha : _rest.color.a;
}

void BoundTrack::Pose(float time) const {
    const Track& track = *_track;
    const auto sample = [&]<class T>(const Curve<T>& curve, const T& otherwise) {
        // During the delay the time is negative, and At then gives the first key's value, not the
        // resting one. A key's own easing goes before the track's.
        return curve ? curve.At(time - track.delay, track.ease.value_or(Easing::Linear)) : otherwise;
    };
    // The move keys are an offset, added to the pos keys or else to the resting position. Alpha is
    // clamped because an easing may overshoot.
    Apply({.position = sample(track.pos, _rest.position) + sample(track.move, Vec2{}),
           .scale = sample(track.scale, _rest.scale),
           .size = sample(track.size, _rest.size),
           .rotation = sample(track.rotation, _rest.rotation),
           .alpha = Clamp01(sample(track.alpha, _rest.alpha)),
           .color = sample(track.color, _rest.color),
           .sprite = sample(track.sprite, Sprite()),
           .isActive = sample(track.active, _rest.isActive)});
}

void BoundTrack::Restore() const {
    Apply(_rest);
}

// Looked up afresh for each use, so no pointer into a component is kept between frames.
BoundTrack::Look BoundTrack::FindLook() const {
    if (!_track->alpha && !_track->color && !_track->sprite) return {};
    if (const auto image = _node->Get<Image>()) return {&image->color, &image->sprite};
    if (const auto renderer = _node->Get<SpriteRenderer>()) return {&renderer->color, &renderer->sprite};
    if (const auto graphic = _node->Get<Graphic>()) return {&graphic->color};
    return {};
}

void BoundTrack::Apply(const Values& values) const {
    if (!_node) return;
    const Track& track = *_track;
    if (track.pos || track.move) _node->SetAnchoredPosition(values.position);
    if (track.scale) _node->SetScale(values.scale);
    if (track.size) _node->SetSizeDelta(values.size);
    if (track.rotation) _node->SetRotation(values.rotation);

    const Look look = FindLook();
    // Colour goes before alpha, as it carries an alpha of its own that the alpha keys must
    // override.
    if (track.color && look.color) *look.color = values.color;
    if (track.sprite && look.sprite) *look.sprite = values.sprite;
    if (_group) {
        _group->alpha = values.alpha;
    } else if (track.alpha && look.color) {
        look.color->a = values.alpha;
    }
    // Last, since it runs other components' code.
    if (track.active) _node->SetActive(values.isActive);
}

}  // namespace gh
