#include "engine/scene/component.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace gh {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    if (_node) Refresh();
}

void Component::Remove() {
    World::Current()._doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node->IsActiveInTree()) return {};
    return World::Current()._scheduler->Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

// Brings the component in line with its node. Each call may change the node again, so ask anew after it.
void Component::Refresh() {
    if (_node->IsActiveInTree() && !std::exchange(_isCreated, true))
        Scheduler::Call(*this, &Component::OnCreated);

    const bool shouldShow = _isEnabled && _node->IsActiveInTree();
    if (shouldShow == std::exchange(_isShown, shouldShow)) return;
    Scheduler& scheduler = *World::Current()._scheduler;
    shouldShow ? scheduler.Show(*this) : scheduler.Hide(*this);
    Scheduler::Call(*this, shouldShow ? &Component::OnShown : &Component::OnHidden);
}

}  // namespace gh
