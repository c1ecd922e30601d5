#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace gh {

struct AnimationGraph;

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

    // Otherwise hiding it leaves the state and clears the parameters.
    void SetKeepsStateWhenHidden(bool keepsState) { _keepsState = keepsState; }

private:
    struct Parameter {
        int value = 0;
        bool isTrigger = false;
    };
    struct Binding;

    void OnShown() override;
    void OnHidden() override;
    void OnLateStep() override;

    void Set(std::string_view name, Parameter parameter);
    bool TakeTransition();
    void Enter(int state);
    void Leave();
    void Advance(float seconds);
    void Pose();

    std::shared_ptr<const AnimationGraph> _graph;
    std::vector<Ref<Node>> _nodes;       // for each path of the graph
    std::vector<Parameter> _parameters;  // for each name of the graph
    std::vector<Binding> _bindings;      // for each track of the state
    int _state = -1;
    int _stateWhenShown = 0;
    float _time = 0;
    bool _isPlaying = false;
    bool _mayChangeState = false;
    bool _keepsState = false;
};

}  // namespace gh
