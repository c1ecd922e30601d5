/*
 * Reads lists of animation states and transitions into shared, constant vectors. Each list is
 * spelled out as a string, the key to a cache that the world holds, so equal lists share one
 * vector. States are then completed: lengths and eases are filled in, tracks are numbered across
 * the list, and each `next` is checked.
 */
#include "engine/animation/keyframes/animation_graph.h"

#include <unordered_map>

#include "engine/base/numbers.h"
#include "engine/scene/world.h"
#include "engine/template/declaration.h"

namespace gh {
namespace {

template <class T>
using SharedLists = std::unordered_map<std::string, std::shared_ptr<const std::vector<T>>>;

// Goes depth first: a value named loop with the text true becomes "loop=true[]". The brackets tell
// a child from a sibling.
void Spell(const Value& value, std::string& out) {
    out.append(value.name).append(1, '=').append(value.text).append(1, '[');
    for (const Value& item : value.items) Spell(item, out);
    out += ']';
}

// The spelling alone is the key, and `read` is skipped when it is already known. What `read`
// returns must therefore not depend on anything that may differ between equal lists.
template <class T>
std::shared_ptr<const std::vector<T>> Shared(const Value& list, const std::function<std::vector<T>()>& read) {
    std::string spelling;
    Spell(list, spelling);
    auto& shared = World::Current().State<SharedLists<T>>()[std::move(spelling)];
    // If `read` throws, the entry stays null and the next request tries again. The reference
    // outlives entries added meanwhile, because an unordered_map does not move its elements when
    // it grows.
    if (!shared) shared = std::make_shared<const std::vector<T>>(read());
    return shared;
}

// "Name" gives {Name, 0, false}, "!Name" gives {Name, 0, true} and "Name:2" gives {Name, 2, true},
// so "!Name" and "Name:0" mean the same.
AnimationTransition::Condition ReadCondition(const Value& value) {
    const std::string& word = value.Text();
    if (word.starts_with('!')) return {word.substr(1), 0, true};
    const std::size_t colon = word.find(':');
    if (colon == std::string::npos) return {word, 0, false};
    const std::optional<int> number = ParseInt(word.substr(colon + 1));
    if (!number) value.Fail("a condition is written Name, !Name or Name:2");
    return {word.substr(0, colon), *number, true};
}

void Complete(AnimationState& state) {
    // Taken before the loop, because the loop itself raises the length. Without a written length,
    // tracks of 0.5 and 1.2 give 1.2; testing state.length inside would stop at 0.5.
    const bool hasLength = state.length > 0;
    for (Track& track : state.tracks) {
        // A track's own ease wins over that of its state.
        if (!track.ease) track.ease = state.ease;
        if (!hasLength) state.length = std::max(state.length, track.Length());
    }
}

}  // namespace

void AnimationState::Declare(Declaration<AnimationState>& d) {
    d.Field("name", &AnimationState::name);
    d.Field("tracks", &AnimationState::tracks);
    d.Field("length", &AnimationState::length);
    d.Field("loop", &AnimationState::loop);
    d.Field("next", &AnimationState::next);
    d.Field("ease", &AnimationState::ease);
}

void AnimationTransition::Declare(Declaration<AnimationTransition>& d) {
    d.Field("from", &AnimationTransition::from);
    d.Field("to", &AnimationTransition::to);
    d.Field("atEnd", &AnimationTransition::atEnd);
    d.Custom("when", [](AnimationTransition& transition, const Value& list, const FieldContext&) {
        for (const Value& item : list.List()) transition.when.push_back(ReadCondition(item));
    });
}

std::shared_ptr<const std::vector<AnimationState>> ReadStates(const Value& list,
                                                              const FieldContext& context) {
    return Shared<AnimationState>(list, [&] {
        std::vector<AnimationState> states;
        ReadField(list, states, context);
        std::size_t trackCount = 0;
        for (AnimationState& state : states) {
            Complete(state);
            // The offset of the state's tracks when those of all states are laid end to end:
            // states with 2, 3 and 1 tracks get 0, 2 and 5.
            state.firstTrack = trackCount;
            trackCount += state.tracks.size();
            // The whole list has been read by now, so a state may name one that is written after
            // it. An empty `next` is not checked.
            if (!state.next.empty() && std::ranges::count(states, state.next, &AnimationState::name) == 0) {
                list.Fail("there is no state " + state.next);
            }
        }
        return states;
    });
}

std::shared_ptr<const std::vector<AnimationTransition>> ReadTransitions(const Value& list,
                                                                        const FieldContext& context) {
    return Shared<AnimationTransition>(list, [&] {
        std::vector<AnimationTransition> transitions;
        ReadField(list, transitions, context);
        return transitions;
    });
}

}  // namespace gh
