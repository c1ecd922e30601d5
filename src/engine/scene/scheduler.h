#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"

namespace gh {

// A started routine: the chain of routines that await one another, and what the innermost waits for.
struct RoutineRun {
    enum class Wait { Nothing, Frames, Condition, EndOfFrame };

    RoutineRun(Component& runOwner, Routine routine);
    void Push(Routine nested);
    void Resume();
    void Stop();
    bool IsOver() const { return isStopped || chain.empty(); }
    // Resumes it if what it waits for among the frame's due routines has come.
    void ResumeIfDue(std::int64_t frame, double time);

    Ref<Component> owner;
    std::vector<Routine> chain;
    Wait wait = Wait::Nothing;
    std::int64_t waitingSinceFrame = 0;
    double wakeTime = 0;
    std::function<bool()> condition;
    bool isExecuting = false;
    bool isStopped = false;
};

std::string TypeName(const std::type_info& type);
// Logs an exception, with the component that it came from when there is one.
void LogFailureOf(const Component* component, std::exception_ptr failure);

// Who runs in each step of a frame, and in what order. The world's own; the game never sees it.
class Scheduler {
public:
    void Show(Component& component);
    void Hide(Component& component);
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAllRoutines();

    void RunStarted();
    void RunSteps() { Run(_steps); }
    void RunDueRoutines(std::int64_t frame, double time);
    void RunLateSteps() { Run(_lateSteps); }
    void RunEndOfFrameRoutines();

    // Calls a lifecycle operation. An exception is logged and goes no further.
    static void Call(Component& component, void (Component::*operation)());

private:
    struct StepList {
        void (Component::*operation)();
        int Component::*slot;
        bool Component::*isWanted;
        // Null where a component left; the gaps are closed before each pass.
        std::vector<Component*> components;
    };
    static void Run(StepList& list);
    static void Leave(StepList& list, Component& component);

    std::vector<Ref<Component>> _unstarted;
    StepList _steps{&Component::OnStep, &Component::_stepSlot, &Component::_takesSteps};
    StepList _lateSteps{&Component::OnLateStep, &Component::_lateStepSlot, &Component::_takesLateSteps};
    std::vector<std::shared_ptr<RoutineRun>> _runs;
};

}  // namespace gh
