#pragma once

#include <functional>
#include <memory>
#include <string>

namespace gh {

// Work on a pool thread. It must touch nothing that the main thread changes, World::Current() included.
// In a stepped run it is seen to end at the next frame boundary, never sooner or later.
class WorkerTask {
public:
    WorkerTask() = default;
    explicit WorkerTask(std::function<void()> work);
    WorkerTask(WorkerTask&&) noexcept = default;
    // Both wait for work that is still running.
    WorkerTask& operator=(WorkerTask&& other) noexcept;
    ~WorkerTask();

    // Once this is true, all that the work wrote can be read. A task without work is done.
    bool IsDone() const;
    void Wait();
    // Of a task that is done: the message of the exception that ended it, or empty.
    std::string Failure() const;

private:
    friend class WorkerPool;
    struct State;
    std::shared_ptr<State> _state;
};

}  // namespace gh
