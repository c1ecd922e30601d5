/*
 * Runs a set of states, each of which moves nodes along its tracks. The late step first takes
 * transitions, judged by the parameters set so far, and then advances the current state's clock
 * and poses its tracks. _state and the bound tracks point into the list held by _states, and
 * _nodes runs parallel to all the tracks in that list. Each change of state goes through Enter,
 * which has Leave put the old state's nodes back first.
 */
#include "engine/animation/keyframes/animator.h"

#include <cmath>

#include "engine/animation/keyframes/animation_graph.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/template/declaration.h"

namespace gh {

void Animator::Declare(Declaration<Animator>& d) {
    d.Custom("states", [](Animator& animator, const Value& list, const FieldContext& context) {
        animator.ReadStatesField(list, context);
    });
    d.Custom("transitions", [](Animator& animator, const Value& list, const FieldContext& context) {
        animator.ReadTransitionsField(list, context);
    });
}
GH_COMPONENT(Animator);

// Defined here, where BoundTrack is complete: the header only declares it, yet _tracks holds it by
// value.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::ReadStatesField(const Value& list, const FieldContext& context) {
    _states = ReadStates(list, context);
    _nodes.clear();
    // One entry for each track, in the order of the list, so that Enter finds the node of a
    // state's track i at firstTrack + i.
    for (const AnimationState& state : *_states) {
        for (const Track& track : state.tracks) {
            _nodes.emplace_back(track.path ? &context.FindNode(*track.path) : &context.Owner());
        }
    }
}

// FindState looks in _states, so the states must be read first; until then each name checked here
// fails.
void Animator::ReadTransitionsField(const Value& list, const FieldContext& context) {
    _transitions = ReadTransitions(list, context);
    const auto check = [&](const std::string& name) {
        if (!FindState(name)) list.Fail("the states before this have none named " + name);
    };
    for (const AnimationTransition& transition : *_transitions) {
        check(transition.to);
        std::ranges::for_each(transition.from, check);
    }
}

const AnimationState* Animator::FindState(std::string_view name) const {
    if (!_states) return nullptr;
    const auto found = std::ranges::find(*_states, name, &AnimationState::name);
    return found == _states->end() ? nullptr : &*found;
}

void Animator::ListPictures(std::vector<Sprite>& out) const {
    if (!_states) return;
    for (const AnimationState& state : *_states) {
        for (const Track& track : state.tracks) {
            for (const auto& key : track.sprite.keys) out.push_back(key.value);
        }
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    Set(name, {value});
}

void Animator::SetInteger(std::string_view name, int value) {
    Set(name, {value});
}

void Animator::SetTrigger(std::string_view name) {
    // A hidden animator drops the trigger instead of keeping it until it is shown.
    if (IsShown()) Set(name, {1, true});
}

void Animator::Set(std::string_view name, Parameter parameter) {
    _parameters.insert_or_assign(std::string(name), parameter);
    _mayChangeState = true;
}

void Animator::Play(std::string_view state) {
    const AnimationState* found = FindState(state);
    if (!found) {
        LogError("{} has no animator state {}", GetNode().Path(), state);
    } else if (IsShown()) {
        Enter(found);
    } else {
        _stateWhenShown = found;
    }
}

std::string_view Animator::StateName() const {
    return _state ? std::string_view(_state->name) : std::string_view();
}

void Animator::OnShown() {
    if (_stateWhenShown) {
        // A state asked for while hidden wins over both a kept state and the first one.
        Enter(std::exchange(_stateWhenShown, nullptr));
    } else if (!_state && _states && !_states->empty()) {
        Enter(&_states->front());
    }
}

void Animator::OnHidden() {
    if (_keepsState) return;
    Leave();
    _parameters.clear();
}

void Animator::OnLateStep() {
    if (_mayChangeState) TakeTransitions();
    if (_isPlaying) Advance(DeltaTime());
}

bool Animator::Allows(const AnimationTransition& transition) const {
    if (transition.atEnd && _isPlaying) return false;
    if (!transition.from.empty() && std::ranges::count(transition.from, StateName()) == 0) return false;
    bool isTriggered = false;
    for (const AnimationTransition::Condition& condition : transition.when) {
        const auto found = _parameters.find(condition.parameter);
        // A parameter that was never set counts as 0, so "equals 0" holds for it and "is not 0"
        // fails.
        const Parameter parameter = found == _parameters.end() ? Parameter{} : found->second;
        if ((parameter.value == condition.value) != condition.isEqual) return false;
        isTriggered |= parameter.isTrigger;
    }
    // Without a trigger, a transition into the current state is refused, or conditions that go on
    // holding would restart it on each pass of TakeTransitions.
    return isTriggered || transition.to != StateName();
}

void Animator::TakeTransitions() {
    // Counted, so that transitions which lead round in a circle cannot hang the frame.
    for (std::size_t left = _transitions ? _transitions->size() : 0; left > 0 && _state; --left) {
        const auto taken = std::ranges::find_if(*_transitions, [this](const auto& t) { return Allows(t); });
        if (taken == _transitions->end()) break;
        // Used triggers go before the state changes, so one trigger cannot carry the animator
        // through two transitions.
        for (const AnimationTransition::Condition& condition : taken->when) {
            const auto used = _parameters.find(condition.parameter);
            if (used != _parameters.end() && used->second.isTrigger) _parameters.erase(used);
        }
        Enter(FindState(taken->to));
    }
    std::erase_if(_parameters, [](const auto& entry) { return entry.second.isTrigger; });
    _mayChangeState = false;
}

void Animator::Enter(const AnimationState* state) {
    Leave();
    if (!state) return;
    _state = state;
    _time = 0;
    // A state of length 0 with a successor counts as playing, so that the next Advance moves on.
    // Without a successor it has ended at once, and an atEnd transition may leave it.
    _isPlaying = state->length > 0 || !state->next.empty();
    _mayChangeState = true;
    // All tracks are bound before the first is posed, so two tracks on one node both remember its
    // untouched values.
    for (std::size_t i = 0; i < state->tracks.size(); ++i) {
        if (const Ref<Node>& node = _nodes.at(state->firstTrack + i))
            _tracks.emplace_back(state->tracks[i], *node);
    }
    Pose();
}

void Animator::Leave() {
    _state = nullptr;
    _isPlaying = false;
    // The list is emptied before anything is restored: Restore can switch nodes off, and if that
    // hides this animator, the nested Leave must find no tracks left.
    for (const BoundTrack& track : std::exchange(_tracks, {})) track.Restore();
}

void Animator::Advance(float seconds) {
    _time += seconds;
    if (_time >= _state->length) {
        if (!_state->next.empty()) return Enter(FindState(_state->next));
        // With a length of 2, a time of 2.1 wraps to 0.1 in a loop. Otherwise it stays at 2, and
        // the next late step looks at the transitions again, now that atEnd can hold.
        _isPlaying = _state->loop;
        _mayChangeState = !_isPlaying;
        _time = _isPlaying ? std::fmod(_time, _state->length) : _state->length;
    }
    Pose();
}

void Animator::Pose() {
    // By index and by copy: a node that a track shows or hides may make this animator leave its state.
    for (std::size_t i = 0; i < _tracks.size(); ++i) BoundTrack(_tracks[i]).Pose(_time);
}

}  // namespace gh
