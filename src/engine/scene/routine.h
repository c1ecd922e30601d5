#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace gh {

struct RoutineRun;

// What a routine can wait for, besides another Routine (which runs at once, inside this one).
struct NextFrame {};
// Resumes in this frame after the animators, or in the next if that point has passed.
struct EndOfFrame {};
// Of scaled time. Waits at least one frame.
struct Seconds {
    explicit Seconds(double length) : seconds(length) {}
    double seconds;
};
// Does not wait at all if the condition already holds; otherwise tests it once a frame.
struct Until {
    explicit Until(std::function<bool()> test) : condition(std::move(test)) {}
    std::function<bool()> condition;
};

// A coroutine that does nothing until a component starts it or another routine awaits it.
// Take parameters by value, and never make one from a lambda with captures: both would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    struct Pause {
        bool isOver;
        bool await_ready() const noexcept { return isOver; }
        void await_suspend(Handle) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Pause await_transform(NextFrame);
        Pause await_transform(EndOfFrame);
        Pause await_transform(Seconds wait);
        Pause await_transform(Until wait);
        Pause await_transform(Routine nested);

        RoutineRun* run = nullptr;
        std::exception_ptr failure;
    };

private:
    friend struct RoutineRun;
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// A weak handle to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> _run;
};

}  // namespace gh
