/*
 * Decides which components and routines run in each step of a frame. A component holds its index
 * in each step list, so Hide can blank its entry without a search, and Run closes the gaps before
 * the next pass. The lists may grow during a pass, so the loops that call components or resume
 * routines go by index. Call logs a component's exception, and the pass goes on.
 */
#include "engine/scene/scheduler.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace gh {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // A name that cannot be demangled comes back null, and the raw one is used.
    return name ? name.get() : type.name();
}

void LogFailureOf(const Component* component, std::exception_ptr failure) {
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const std::exception& error) {
        if (!component) return LogError("{}", error.what());
        LogError("{} on {}: {}", TypeName(typeid(*component)), component->GetNode().Path(), error.what());
    }
}

void Scheduler::StopAllRoutines() {
    for (const auto& run : _runs) run->Stop();
}

void Scheduler::Call(Component& component, void (Component::*operation)()) {
    try {
        (component.*operation)();
    } catch (const std::exception&) {
        LogFailureOf(&component, std::current_exception());
    }
}

void Scheduler::Show(Component& component) {
    if (!component._isStarted) _unstarted.emplace_back(&component);
    for (StepList* list : {&_steps, &_lateSteps}) {
        if (!(component.*list->isWanted)) continue;
        // A component shown during a pass lands past that pass's count, and waits for the list's
        // next pass.
        component.*list->slot = static_cast<int>(list->components.size());
        list->components.push_back(&component);
    }
}

void Scheduler::Hide(Component& component) {
    Leave(_steps, component);
    Leave(_lateSteps, component);
}

void Scheduler::Leave(StepList& list, Component& component) {
    // The -1 makes a second Leave do nothing, as when a component hides itself in its step and Run
    // then lets it go.
    const int slot = std::exchange(component.*list.slot, -1);
    if (slot >= 0) list.components[slot] = nullptr;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const auto run = std::make_shared<RoutineRun>(owner, std::move(routine));
    _runs.push_back(run);
    // The owner must know of it before it runs: its first act may be to hide the owner.
    std::erase_if(owner._routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
    owner._routines.emplace_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void Scheduler::RunStarted() {
    // The size is read anew each time, so whatever OnStarted shows is started in this same pass.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        // Hidden ones are dropped still unstarted, and Show queues them again. The flag is set
        // before the call, so OnStarted is not repeated even if it throws.
        if (!component || !component->_isShown || std::exchange(component->_isStarted, true)) continue;
        Call(*component, &Component::OnStarted);
    }
    _unstarted.clear();
}

void Scheduler::Run(StepList& list) {
    int count = 0;
    // Of [A, null, C], C moves to index 1 and its slot with it, and the list shrinks to 2.
    for (Component* component : list.components) {
        if (!component) continue;
        component->*list.slot = count;
        list.components[count++] = component;
    }
    list.components.resize(count);

    for (int i = 0; i < count; ++i) {
        Component* component = list.components[i];
        // Null if an earlier one hid it in this pass. One shown since RunStarted is passed over
        // but keeps its place.
        if (!component || !component->_isStarted) continue;
        Call(*component, list.operation);
        if (!(component->*list.isWanted)) Leave(list, *component);
    }
}

void Scheduler::RunDueRoutines(std::int64_t frame, double time) {
    std::erase_if(_runs, [](const auto& run) { return run->IsOver(); });
    // Runs started meanwhile lie past the count; Start has already taken them to their first wait.
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) _runs[i]->ResumeIfDue(frame, time);
}

void Scheduler::RunEndOfFrameRoutines() {
    // Each run is reached once, so one that awaits the end of the frame again gets the next
    // frame's.
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
        RoutineRun& run = *_runs[i];
        if (!run.IsOver() && run.wait == RoutineRun::Wait::EndOfFrame) run.Resume();
    }
}

}  // namespace gh
