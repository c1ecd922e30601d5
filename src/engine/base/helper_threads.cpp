#include "engine/base/helper_threads.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace gh {
namespace {

// A thread woken from sleep takes tens of microseconds to run again, so waiting threads look for a while
// before they sleep: the main thread for helpers at the end of a loop, and helpers for the next loop, which
// in a busy frame follows within a fraction of a millisecond.
constexpr std::chrono::microseconds kLookForHelpers{200};
constexpr std::chrono::microseconds kLookForLoops{300};

}  // namespace

struct HelperThreads::Shared {
    std::mutex mutex;
    std::condition_variable_any wakes;
    std::condition_variable finished;
    // Set under the mutex for each loop.
    const std::function<void(std::size_t)>* work = nullptr;
    std::size_t count = 0;
    std::atomic<std::uint64_t> loop = 0;  // changed under the mutex
    int invited = 0;                      // how many helpers may join the present loop
    std::atomic<int> working = 0;  // helpers that have joined it and not yet left; changed under the mutex
    std::atomic<std::size_t> next = 0;
    std::exception_ptr failure;  // the loop's first
    std::uint64_t rousings = 0;  // calls of Rouse; read and changed under the mutex
    std::chrono::nanoseconds waited{};  // by the calling thread, which alone reads and changes it
    std::vector<std::jthread> threads;

    // A failure ends the loop for everyone: what has not begun is left.
    void TakeTurns(const std::function<void(std::size_t)>& call, std::size_t end) {
        try {
            for (std::size_t i = next++; i < end; i = next++) call(i);
        } catch (...) {
            next = end;
            const std::lock_guard lock(mutex);
            if (!failure) failure = std::current_exception();
        }
    }

    void Serve(const std::stop_token& stop) {
        std::uint64_t seen = 0;
        std::uint64_t roused = 0;
        bool wakesOthers = false;
        std::unique_lock lock(mutex);
        while (true) {
            lock.unlock();
            // Passed on, since each wake costs the thread that gives it.
            if (std::exchange(wakesOthers, false)) wakes.notify_all();
            const auto until = std::chrono::steady_clock::now() + kLookForLoops;
            while (loop == seen && !stop.stop_requested() && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            lock.lock();
            // One that it was not asked to join is passed over, so that it looks for the next one.
            if (loop != seen && invited == 0) {
                seen = loop;
                continue;
            }
            const auto isAsked = [&] { return loop != seen && invited > 0; };
            if (!wakes.wait(lock, stop, [&] { return isAsked() || rousings != roused; })) return;
            // A loop wakes them all; Rouse wakes only one, which wakes the rest.
            wakesOthers = !isAsked() && rousings != roused;
            roused = rousings;
            if (!isAsked()) continue;
            seen = loop;
            --invited;
            ++working;
            const auto* call = work;
            const std::size_t end = count;
            lock.unlock();
            TakeTurns(*call, end);
            lock.lock();
            if (--working == 0) finished.notify_one();
        }
    }
};

HelperThreads::HelperThreads(int count) : _shared(std::make_unique<Shared>()) {
    _shared->threads.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (std::jthread& thread : _shared->threads)
        thread = std::jthread([shared = _shared.get()](const std::stop_token& stop) { shared->Serve(stop); });
}

HelperThreads::~HelperThreads() {
    // The threads must stop before what they share goes.
    for (std::jthread& thread : _shared->threads) thread.request_stop();
    _shared->threads.clear();
}

// In a blast's busiest frames, five drew the particles about a quarter sooner than three did; each one more
// costs its wake.
int HelperThreads::Spare() {
    constexpr int kMost = 5;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, kMost);
}

std::chrono::nanoseconds HelperThreads::Waited() const {
    return _shared->waited;
}

int HelperThreads::Count() const {
    return static_cast<int>(_shared->threads.size());
}

void HelperThreads::ForEach(std::size_t count, const std::function<void(std::size_t)>& work,
                            int mostHelpers) {
    Run(count, work,
        static_cast<int>(
            std::min<std::size_t>(std::clamp(mostHelpers, 0, Count()), count > 0 ? count - 1 : 0)),
        nullptr);
}

void HelperThreads::ForEachBeside(std::size_t count, const std::function<void(std::size_t)>& work,
                                  const std::function<void()>& beside, int mostHelpers) {
    Run(count, work, static_cast<int>(std::min<std::size_t>(std::clamp(mostHelpers, 0, Count()), count)),
        &beside);
}

void HelperThreads::Rouse() {
    if (Count() == 0) return;
    {
        const std::lock_guard lock(_shared->mutex);
        ++_shared->rousings;
    }
    _shared->wakes.notify_one();
}

void HelperThreads::Run(std::size_t count, const std::function<void(std::size_t)>& work, int helpers,
                        const std::function<void()>* beside) {
    Shared& shared = *_shared;
    std::exception_ptr besideFailure;
    const auto callBeside = [&] {
        if (!beside) return;
        try {
            (*beside)();
        } catch (...) {
            besideFailure = std::current_exception();
        }
    };
    if (helpers == 0) {
        callBeside();
        for (std::size_t i = 0; i < count; ++i) work(i);
        if (besideFailure) std::rethrow_exception(besideFailure);
        return;
    }
    {
        const std::lock_guard lock(shared.mutex);
        shared.work = &work;
        shared.count = count;
        shared.next = 0;
        shared.invited = helpers;
        ++shared.loop;
    }
    shared.wakes.notify_all();
    callBeside();
    shared.TakeTurns(work, count);

    // A helper that has not woken yet finds nothing left, and need not be waited for.
    std::unique_lock lock(shared.mutex);
    shared.invited = 0;
    lock.unlock();
    // Those still working are mostly near the end of their last call.
    const auto done = std::chrono::steady_clock::now();
    const auto until = done + kLookForHelpers;
    while (shared.working != 0 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    lock.lock();
    shared.finished.wait(lock, [&] { return shared.working == 0; });
    shared.waited += std::chrono::steady_clock::now() - done;
    if (std::exception_ptr failure = std::exchange(shared.failure, nullptr)) std::rethrow_exception(failure);
    if (besideFailure) std::rethrow_exception(besideFailure);
}

}  // namespace gh
