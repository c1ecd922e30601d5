/*
 * Runs a function once, on one of two pool threads or on the thread that waits for it, whichever
 * claims it first. The handle, the pool's queue and a posted answer share the State, whose two
 * flags settle who runs the work and when its results may be read. In a stepped run the pool is
 * not used: the work runs among the world's answers, or sooner in a Wait.
 */
#include "engine/scene/worker_task.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/scene/world.h"

namespace gh {

struct WorkerTask::State {
    std::function<void()> work;
    std::string failure;
    // Whoever sets this runs the work: a pool thread, or a waiter who found it not yet begun.
    std::atomic<bool> isTaken = false;
    std::atomic<bool> hasEnded = false;

    void RunUnlessTaken() {
        if (isTaken.exchange(true)) return;
        try {
            // Moved out of the state first, so that the captures are destroyed before hasEnded is
            // set.
            std::exchange(work, nullptr)();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // Set last: a thread that reads true here also sees `failure` and all that the work wrote.
        hasEnded = true;
        hasEnded.notify_all();
    }

    void Finish() {
        RunUnlessTaken();
        hasEnded.wait(false);
    }
};

class WorkerPool {
public:
    WorkerPool() {
        for (std::jthread& thread : _threads)
            thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
    }

    void Add(std::shared_ptr<WorkerTask::State> task) {
        const std::lock_guard lock(_mutex);
        _queue.push_back(std::move(task));
        _hasWork.notify_one();
    }

private:
    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        // After a stop request this still yields true while tasks are queued, so the queue is
        // emptied before the threads end.
        while (_hasWork.wait(lock, stop, [&] { return !_queue.empty(); })) {
            const auto task = std::move(_queue.front());
            _queue.pop_front();
            lock.unlock();
            task->RunUnlessTaken();
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _hasWork;
    std::deque<std::shared_ptr<WorkerTask::State>> _queue;
    // Declared last and so destroyed first: the threads are stopped and joined while the mutex and
    // the queue still exist.
    std::jthread _threads[2];
};

WorkerTask::WorkerTask(std::function<void()> work) : _state(std::make_shared<State>()) {
    World& world = World::Current();
    _state->work = std::move(work);
    if (world.IsStepped()) {
        // Nobody may see the result before the next frame, so a thread would only add a hand-over.
        world.Post([state = _state] { state->Finish(); });
    } else {
        world.State<WorkerPool>().Add(_state);
    }
}

WorkerTask& WorkerTask::operator=(WorkerTask&& other) noexcept {
    Wait();
    _state = std::move(other._state);
    return *this;
}

WorkerTask::~WorkerTask() {
    // Work that has not begun is run here, not dropped.
    Wait();
}

bool WorkerTask::IsDone() const {
    return !_state || _state->hasEnded;
}

void WorkerTask::Wait() {
    if (_state) _state->Finish();
}

std::string WorkerTask::Failure() const {
    return _state && _state->hasEnded ? _state->failure : std::string();
}

}  // namespace gh
