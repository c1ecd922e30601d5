/*
 * Drives coroutines from the frame loop. Resume runs the innermost routine of a RoutineRun; a
 * co_await there lands in an await_transform, which notes the wait on the run or pushes a nested
 * routine, and control comes back to Resume. The scheduler later calls ResumeIfDue, or Resume
 * itself for end-of-frame waits, until the chain is empty or stopped.
 */
#include "engine/scene/routine.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace gh {
namespace {

// Frame times are floats, so a sum of them can fall just short of the wait that they are meant to fill.
constexpr double kTimeSlack = 1e-5;

Routine::Pause Suspend(RoutineRun& run, RoutineRun::Wait wait, double seconds = 0) {
    const World& world = World::Current();
    run.wait = wait;
    run.waitingSinceFrame = world.Frame();
    // With 0 seconds this lies just before the present, so NextFrame is held back by the frame
    // number alone. Seconds(0.5) at time 2 gives 2.49999, and a clock that reaches 2.499995 still
    // wakes it.
    run.wakeTime = world.Time() + seconds - kTimeSlack;
    return {.isOver = false};
}

}  // namespace

Routine::Pause Routine::promise_type::await_transform(NextFrame) {
    return Suspend(*run, RoutineRun::Wait::Frames);
}

Routine::Pause Routine::promise_type::await_transform(EndOfFrame) {
    return Suspend(*run, RoutineRun::Wait::EndOfFrame);
}

Routine::Pause Routine::promise_type::await_transform(Seconds wait) {
    return Suspend(*run, RoutineRun::Wait::Frames, wait.seconds);
}

Routine::Pause Routine::promise_type::await_transform(Until wait) {
    if (wait.condition()) return {.isOver = true};
    run->condition = std::move(wait.condition);
    return Suspend(*run, RoutineRun::Wait::Condition);
}

Routine::Pause Routine::promise_type::await_transform(Routine nested) {
    // The wait stays Nothing, so Resume's loop goes straight on to the nested routine in the same
    // frame.
    run->Push(std::move(nested));
    return {.isOver = false};
}

RoutineRun::RoutineRun(Component& runOwner, Routine routine) : owner(&runOwner) {
    Push(std::move(routine));
}

void RoutineRun::Push(Routine nested) {
    // await_transform follows this pointer, so it must be set before the first resume.
    nested._handle.promise().run = this;
    chain.push_back(std::move(nested));
}

void RoutineRun::Resume() {
    wait = Wait::Nothing;
    condition = nullptr;
    isExecuting = true;
    while (!chain.empty() && wait == Wait::Nothing) {
        const Routine::Handle innermost = chain.back()._handle;
        innermost.resume();
        if (!innermost.done()) continue;
        // This ends the whole run: the routines further out are destroyed and never see the
        // exception.
        if (const std::exception_ptr failure = innermost.promise().failure) {
            LogFailureOf(owner.Get(), failure);
            isStopped = true;
            break;
        }
        chain.pop_back();
    }
    isExecuting = false;
    if (isStopped) Stop();
}

void RoutineRun::ResumeIfDue(std::int64_t frame, double time) {
    if (IsOver() || wait == Wait::EndOfFrame || frame == waitingSinceFrame) return;
    if (wait == Wait::Frames) {
        if (time >= wakeTime) Resume();
        return;
    }

    bool isMet = false;
    // Makes a Stop from within the condition only set its flag, since clearing the function then
    // would destroy it while it runs.
    isExecuting = true;
    try {
        isMet = condition();
    } catch (const std::exception&) {
        LogFailureOf(owner.Get(), std::current_exception());
        isStopped = true;
    }
    isExecuting = false;
    if (isStopped) return Stop();
    if (isMet) Resume();
}

void RoutineRun::Stop() {
    isStopped = true;
    if (isExecuting) return;
    // The destructors of the routines' locals may come back here.
    isExecuting = true;
    condition = nullptr;
    while (!chain.empty()) chain.pop_back();
    isExecuting = false;
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && !run->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto run = _run.lock()) run->Stop();
}

}  // namespace gh
