#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/keyframes/track.h"

namespace gh {

struct AnimationState {
    static void Declare(Declaration<AnimationState>& d);

    std::string name;
    std::vector<Track> tracks;
    std::size_t firstTrack = 0;  // counting through the tracks of all the states
    float length = 0;
    bool loop = false;
    std::string next;
    std::optional<Easing> ease;
};

struct AnimationTransition {
    // Holds when the parameter equals the value, or when it does not.
    struct Condition {
        std::string parameter;
        int value = 0;
        bool isEqual = false;
    };
    static void Declare(Declaration<AnimationTransition>& d);

    std::vector<std::string> from;  // empty: any state
    std::string to;
    std::vector<Condition> when;
    bool atEnd = false;
};

// Both read a template's list once in a run, and share the result among all the animators that give the
// same list.
std::shared_ptr<const std::vector<AnimationState>> ReadStates(const Value& list, const FieldContext& context);
std::shared_ptr<const std::vector<AnimationTransition>> ReadTransitions(const Value& list,
                                                                        const FieldContext& context);

}  // namespace gh
