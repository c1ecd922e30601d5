#pragma once

#include "engine/animation/keyframes/curve.h"
#include "engine/resources/sprites/sprite.h"
#include "engine/scene/component.h"
#include "engine/template/value.h"

namespace gh {

class CanvasGroup;

// The keys that one state gives one node.
struct Track {
    static void Declare(Declaration<Track>& d);
    float Length() const;

    std::optional<Value> path;  // none: the animator's own node
    std::optional<Easing> ease;
    float delay = 0;
    Curve<Vec2> move, pos, scale, size;
    Curve<float> rotation, alpha;
    Curve<Color> color;
    Curve<Sprite> sprite;
    Curve<bool> active;
};

// A track at work on a node. It remembers how it found the node.
class BoundTrack {
public:
    BoundTrack(const Track& track, Node& node);

    void Pose(float time) const;
    void Restore() const;

private:
    // The colour and sprite of whichever kind of picture a node has; null for what it lacks.
    struct Look {
        Color* color = nullptr;
        Sprite* sprite = nullptr;
    };
    struct Values {
        Vec2 position, scale, size;
        float rotation = 0;
        float alpha = 1;
        Color color{};
        Sprite sprite{};
        bool isActive = true;
    };

    Look FindLook() const;
    // Writes only what the track has keys for.
    void Apply(const Values& values) const;

    const Track* _track;
    Ref<Node> _node;
    Ref<CanvasGroup> _group;
    Values _rest;
};

}  // namespace gh
