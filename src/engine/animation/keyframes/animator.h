#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace gh {

class BoundTrack;
class FieldContext;
struct AnimationState;
struct AnimationTransition;
struct Value;

// A state machine whose states move nodes along keyframed tracks (docs/animation.md). It enters its
// first state when shown. What a state changed is put back when that state is left.
class Animator final : public Component {
public:
    static void Declare(Declaration<Animator>& d);
    Animator();
    ~Animator() override;

    // Transitions see these in this frame's animator step. A name that none of them tests is ignored.
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    // Lasts for that one step.
    void SetTrigger(std::string_view name);

    // Enters the state at once, from its beginning; on a hidden animator, when it is next shown.
    // An unknown name is logged.
    void Play(std::string_view state);
    // Empty while it is in none.
    std::string_view StateName() const;
    // False once a state that does not loop has reached its end.
    bool IsPlaying() const { return _isPlaying; }
    void ListPictures(std::vector<Sprite>& out) const override;

    // Otherwise hiding it leaves the state and clears the parameters.
    void SetKeepsStateWhenHidden(bool keepsState) { _keepsState = keepsState; }

private:
    struct Parameter {
        int value = 0;
        bool isTrigger = false;
    };

    void OnShown() override;
    void OnHidden() override;
    void OnLateStep() override;

    void ReadStatesField(const Value& list, const FieldContext& context);
    void ReadTransitionsField(const Value& list, const FieldContext& context);
    const AnimationState* FindState(std::string_view name) const;
    void Set(std::string_view name, Parameter parameter);
    bool Allows(const AnimationTransition& transition) const;
    void TakeTransitions();
    void Enter(const AnimationState* state);
    void Leave();
    void Advance(float seconds);
    void Pose();

    std::shared_ptr<const std::vector<AnimationState>> _states;
    std::shared_ptr<const std::vector<AnimationTransition>> _transitions;
    std::vector<Ref<Node>> _nodes;  // for each track of each state
    std::map<std::string, Parameter, std::less<>> _parameters;
    std::vector<BoundTrack> _tracks;
    const AnimationState* _state = nullptr;
    const AnimationState* _stateWhenShown = nullptr;
    float _time = 0;
    bool _isPlaying = false;
    bool _mayChangeState = false;
    bool _keepsState = false;
};

}  // namespace gh
