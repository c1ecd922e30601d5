#include "engine/base/helper_threads.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace gh {
namespace {

using Clock = std::chrono::steady_clock;

// A thread woken from sleep takes tens of microseconds to run again, so waiting threads look for a while
// before they sleep: the main thread for helpers at the end of a loop, and helpers for the next loop, which
// in a busy frame follows within a fraction of a millisecond.
constexpr std::chrono::microseconds kLookForHelpers{200};
constexpr std::chrono::microseconds kLookForLoops{300};
// A helper's call is made again once it has taken this long, or four times the calling thread's mean of the
// loop if that is more: a helper that runs takes about as long as the calling thread, and one that the system
// has stopped is mostly stopped for milliseconds. Not the calling thread's longest, which may be one in which
// it was stopped itself.
constexpr std::chrono::microseconds kLeastStop{100};
// A repeating loop over many small calls hands them out in runs, about this many for each thread, since
// taking each one alone is felt when they are hundreds.
constexpr std::size_t kRunsForEachThread = 8;

// What each index of a repeating loop has come to.
enum class State : std::uint8_t {
    Free,      // its first call has not begun
    Running,   // a helper has begun it
    Done,      // its first call has returned
    Repeated,  // the calling thread has made it again, and the first call's result, if any, is dropped
};

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

}  // namespace

// One call of ForEach or its kin. A repeating loop outlives it while a helper that was left behind is in it.
struct HelperThreads::Loop {
    const std::function<void(std::size_t)>* work = nullptr;  // the caller's, which waits for every call
    std::function<void(std::size_t, int)> repeating;         // or this, kept
    std::size_t count = 0;
    std::atomic<std::size_t> next = 0;
    std::size_t run = 1;           // how many indices a thread takes at once
    int invited = 0;               // how many helpers may still join it; under the mutex
    std::atomic<int> working = 0;  // helpers that joined it and have not left; changed under the mutex
    std::exception_ptr failure;    // the first; under the mutex
    std::atomic<bool> failed = false;
    // Of a repeating loop, for each index.
    std::vector<std::atomic<State>> states;
    // For the first index of each run, when the last first call of that run was taken, or 0.
    std::vector<std::atomic<Clock::rep>> begun;
};

struct HelperThreads::Shared {
    std::mutex mutex;
    std::condition_variable_any wakes;
    std::condition_variable finished;      // a helper left a loop as its last
    std::shared_ptr<Loop> present;         // under the mutex
    std::atomic<std::uint64_t> loops = 0;  // how many were handed out; changed under the mutex
    std::uint64_t rousings = 0;            // calls of Rouse; read and changed under the mutex
    std::vector<std::jthread> threads;
    // The calling thread's alone.
    std::chrono::nanoseconds waited{};
    std::shared_ptr<Loop> lastRepeating;
    std::vector<std::shared_ptr<Loop>> behind;  // repeating loops that helpers may still be in

    // A failure ends the loop for everyone: what has not begun is left. `state`, of a repeating loop's
    // index, becomes Done only here, under the mutex, so that whoever sees Done and then takes the mutex
    // sees the failure.
    void Fail(Loop& loop, std::atomic<State>* state) {
        loop.next = loop.count;
        const std::lock_guard lock(mutex);
        State running = State::Running;
        if (state && !state->compare_exchange_strong(running, State::Done)) return;
        if (!loop.failure) loop.failure = std::current_exception();
        loop.failed = true;
    }

    // The first call of each index that it takes; gives the mean time that one took.
    Clock::duration TakeTurns(Loop& loop) {
        Clock::duration took{};
        int calls = 0;
        for (std::size_t first = loop.next.fetch_add(loop.run); first < loop.count;
             first = loop.next.fetch_add(loop.run)) {
            // Those of a run not yet begun are Free to the calling thread, which may make them itself.
            for (std::size_t i = first; i < std::min(first + loop.run, loop.count) && !loop.failed; ++i) {
                if (const std::optional<Clock::duration> call = TakeTurn(loop, i)) {
                    took += *call;
                    ++calls;
                }
            }
        }
        return calls > 0 ? took / calls : took;
    }

    // The first index of the run that holds `i`.
    static std::size_t RunOf(const Loop& loop, std::size_t i) { return i / loop.run * loop.run; }

    // How long a repeating loop's first call of `i` took, if it made that call and it returned.
    std::optional<Clock::duration> TakeTurn(Loop& loop, std::size_t i) {
        if (!loop.repeating) {
            try {
                (*loop.work)(i);
            } catch (...) {
                Fail(loop, nullptr);
            }
            return {};
        }
        const auto start = Clock::now();
        loop.begun[RunOf(loop, i)] = start.time_since_epoch().count();
        State free = State::Free;
        if (!loop.states[i].compare_exchange_strong(free, State::Running)) return {};
        try {
            loop.repeating(i, 0);
        } catch (...) {
            Fail(loop, &loop.states[i]);
            return {};
        }
        State running = State::Running;
        loop.states[i].compare_exchange_strong(running, State::Done);
        return Clock::now() - start;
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
            const auto until = Clock::now() + kLookForLoops;
            while (loops == seen && !stop.stop_requested() && Clock::now() < until) std::this_thread::yield();
            lock.lock();
            // One that it was not asked to join is passed over, so that it looks for the next one.
            const auto isAsked = [&] { return loops != seen && present && present->invited > 0; };
            if (loops != seen && !isAsked()) {
                seen = loops;
                continue;
            }
            if (!wakes.wait(lock, stop, [&] { return isAsked() || rousings != roused; })) return;
            // A loop wakes them all; Rouse wakes only one, which wakes the rest.
            wakesOthers = !isAsked() && rousings != roused;
            roused = rousings;
            if (!isAsked()) continue;
            seen = loops;
            const std::shared_ptr<Loop> loop = present;
            --loop->invited;
            ++loop->working;
            lock.unlock();
            TakeTurns(*loop);
            lock.lock();
            if (--loop->working == 0) finished.notify_all();
        }
    }

    // Makes again each first call that a helper has been in for too long, until every index is done.
    void Repeat(Loop& loop, Clock::duration ownMean) {
        const Clock::time_point outOfWork = Clock::now();
        const Clock::duration stop = std::max<Clock::duration>(kLeastStop, 4 * ownMean);
        Clock::duration repeating{};
        for (bool isDone = false; !isDone && !loop.failed;) {
            isDone = true;
            for (std::size_t i = 0; i < loop.count; ++i) {
                State state = loop.states[i];
                if (state == State::Done || state == State::Repeated) continue;
                isDone = false;
                // Each is timed from its run's last call taken, or from now on if that was earlier: so those
                // of a run that a helper goes on through are left to it, and the rest of a stopped one's are
                // made too.
                const Clock::time_point since =
                    std::max(Clock::time_point(Clock::duration(loop.begun[RunOf(loop, i)])), outOfWork);
                if (Clock::now() - since < stop ||
                    !loop.states[i].compare_exchange_strong(state, State::Repeated))
                    continue;
                const auto start = Clock::now();
                try {
                    loop.repeating(i, 1);
                } catch (...) {
                    Fail(loop, nullptr);
                }
                repeating += Clock::now() - start;
            }
            // Not yield, which on a crowded machine gives the processor away for milliseconds; this looks
            // only until it makes the calls itself.
            if (!isDone) Pause();
        }
        waited += Clock::now() - outOfWork - repeating;
    }
};

HelperThreads::HelperThreads(int count) : _shared(std::make_unique<Shared>()) {
    _shared->threads.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (std::jthread& thread : _shared->threads)
        thread = std::jthread([shared = _shared.get()](const std::stop_token& stop) { shared->Serve(stop); });
}

HelperThreads::~HelperThreads() {
    // The threads must stop before what they share goes; a helper left in a call finishes it first.
    for (std::jthread& thread : _shared->threads) thread.request_stop();
    _shared->threads.clear();
}

// In a blast's busiest frames, five drew the particles about a quarter sooner than three did; each one more
// costs its wake.
int HelperThreads::Spare() {
    constexpr int kMost = 5;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, kMost);
}

int HelperThreads::Count() const {
    return static_cast<int>(_shared->threads.size());
}

std::chrono::nanoseconds HelperThreads::Waited() const {
    return _shared->waited;
}

void HelperThreads::ForEach(std::size_t count, const std::function<void(std::size_t)>& work,
                            int mostHelpers) {
    auto loop = std::make_shared<Loop>();
    loop->work = &work;
    loop->count = count;
    Run(loop,
        static_cast<int>(
            std::min<std::size_t>(std::clamp(mostHelpers, 0, Count()), count > 0 ? count - 1 : 0)),
        nullptr);
}

void HelperThreads::ForEachBeside(std::size_t count, const std::function<void(std::size_t)>& work,
                                  const std::function<void()>& beside, int mostHelpers) {
    auto loop = std::make_shared<Loop>();
    loop->work = &work;
    loop->count = count;
    Run(loop, static_cast<int>(std::min<std::size_t>(std::clamp(mostHelpers, 0, Count()), count)), &beside);
}

void HelperThreads::ForEachRepeating(std::size_t count, std::function<void(std::size_t, int)> work,
                                     const std::function<void()>& beside) {
    auto loop = std::make_shared<Loop>();
    loop->repeating = std::move(work);
    loop->count = count;
    loop->states = std::vector<std::atomic<State>>(count);
    loop->begun = std::vector<std::atomic<Clock::rep>>(count);
    loop->run =
        std::max<std::size_t>(1, count / (kRunsForEachThread * static_cast<std::size_t>(Count() + 1)));
    _shared->lastRepeating = loop;
    Run(loop, static_cast<int>(std::min<std::size_t>(Count(), count)), &beside);
}

bool HelperThreads::IsRepeated(std::size_t index) const {
    const Loop* loop = _shared->lastRepeating.get();
    return loop && index < loop->states.size() && loop->states[index] == State::Repeated;
}

void HelperThreads::Settle() {
    Shared& shared = *_shared;
    if (shared.behind.empty()) return;
    const auto start = Clock::now();
    std::unique_lock lock(shared.mutex);
    shared.finished.wait(lock, [&] {
        return std::ranges::all_of(shared.behind, [](const auto& loop) { return loop->working == 0; });
    });
    shared.behind.clear();
    shared.waited += Clock::now() - start;
}

void HelperThreads::Rouse() {
    if (Count() == 0) return;
    {
        const std::lock_guard lock(_shared->mutex);
        ++_shared->rousings;
    }
    _shared->wakes.notify_one();
}

void HelperThreads::Run(const std::shared_ptr<Loop>& loop, int helpers, const std::function<void()>* beside) {
    Shared& shared = *_shared;
    std::exception_ptr besideFailure;
    const auto callBeside = [&] {
        if (!beside || !*beside) return;
        try {
            (*beside)();
        } catch (...) {
            besideFailure = std::current_exception();
        }
    };
    if (helpers == 0) {
        callBeside();
        shared.TakeTurns(*loop);
    } else {
        {
            const std::lock_guard lock(shared.mutex);
            loop->invited = helpers;
            shared.present = loop;
            ++shared.loops;
        }
        shared.wakes.notify_all();
        callBeside();
        const Clock::duration ownMean = shared.TakeTurns(*loop);

        // A helper that has not woken yet finds nothing left, and need not be waited for.
        std::unique_lock lock(shared.mutex);
        loop->invited = 0;
        shared.present.reset();
        lock.unlock();
        if (loop->repeating) shared.Repeat(*loop, ownMean);
        // Those still working are mostly near the end of their last call. A repeating loop waits only when it
        // has failed.
        const auto done = Clock::now();
        if (!loop->repeating || loop->failed) {
            const auto until = done + kLookForHelpers;
            while (loop->working != 0 && Clock::now() < until) std::this_thread::yield();
            lock.lock();
            shared.finished.wait(lock, [&] { return loop->working == 0; });
            shared.waited += Clock::now() - done;
        } else {
            lock.lock();
            // Most that were left have finished since; Settle waits for the rest.
            std::erase_if(shared.behind, [](const auto& behind) { return behind->working == 0; });
            if (loop->working != 0) shared.behind.push_back(loop);
        }
    }
    if (std::unique_lock lock(shared.mutex);
        std::exception_ptr failure = std::exchange(loop->failure, nullptr)) {
        lock.unlock();
        std::rethrow_exception(failure);
    }
    if (besideFailure) std::rethrow_exception(besideFailure);
}

void ForStretches(HelperThreads* helpers, std::size_t count, std::size_t fewestEach,
                  const std::function<void(std::size_t first, std::size_t end)>& work) {
    const std::size_t stretches =
        helpers ? std::min<std::size_t>(count / std::max<std::size_t>(fewestEach, 1), helpers->Count() + 1)
                : 0;
    if (stretches < 2) {
        work(0, count);
        return;
    }
    helpers->ForEach(stretches, [&](std::size_t stretch) {
        work(count * stretch / stretches, count * (stretch + 1) / stretches);
    });
}

}  // namespace gh
