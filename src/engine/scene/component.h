#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace gh {

class Node;
class Sprite;
// See engine/template/declaration.h.
template <class T>
class Declaration;

// A behaviour on a node. The constructor has no node and no template fields yet: set up in OnCreated.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _isEnabled; }
    // A disabled component is hidden and takes no steps, but its routines go on.
    void SetEnabled(bool isEnabled);
    // Enabled, on a node that is active along with all its ancestors.
    bool IsShown() const { return _isShown; }
    // Takes this component off its node at the end of the frame.
    void Remove();

    // Runs the routine to its first wait. On an inactive node nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Adds the pictures that it may draw or show, at whatever size, so that they can be made ready ahead.
    virtual void ListPictures(std::vector<Sprite>& /*out*/) const {}

protected:
    // Once, when the node is first active, inside the call that makes it so.
    virtual void OnCreated() {}
    // Inside the call that activates the node or enables the component.
    virtual void OnShown() {}
    // Once, in the frame's "started" step, before the first OnStep.
    virtual void OnStarted() {}
    // Inside the call that deactivates or disables it, and before OnDestroyed.
    virtual void OnHidden() {}
    // At the end of the frame, if it was ever created. Not called when the whole world goes.
    virtual void OnDestroyed() {}
    virtual void OnFocus(bool /*hasFocus*/) {}

private:
    friend class Node;
    friend class World;
    friend class Scheduler;
    friend class DrawOrder;

    // Each frame while shown, in the order of being shown. A component that does not override one of
    // these is dropped from that list at its first call, so idle nodes cost nothing.
    virtual void OnStep() { _takesSteps = false; }
    // After the routines: animators, particles, layout.
    virtual void OnLateStep() { _takesLateSteps = false; }

    void Refresh();

    Node* _node = nullptr;
    std::vector<RoutineHandle> _routines;
    int _stepSlot = -1;
    int _lateStepSlot = -1;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isShown = false;
    bool _isStarted = false;
    bool _takesSteps = true;
    bool _takesLateSteps = true;
    // What the draw walk makes of it, kept here so that each frame need not look its type up again.
    // Atomic, since helpers walking the same part of the tree may both learn it.
    std::atomic<std::uint8_t> _drawRole = 0;
};

}  // namespace gh
