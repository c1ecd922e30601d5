#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

namespace gh {

// A few threads kept for the engine's own work inside a frame, such as decoding pictures or drawing
// particles, which would cost more to start in every frame than the work itself.
class HelperThreads {
public:
    explicit HelperThreads(int count);
    ~HelperThreads();
    HelperThreads(const HelperThreads&) = delete;
    HelperThreads& operator=(const HelperThreads&) = delete;

    // As many as are worth having beside the main thread on this machine.
    static int Spare();
    int Count() const;

    // Calls `work` once for each index below `count`, on the calling thread and at most `mostHelpers` of
    // these, and returns when every call has returned. When one throws, those that have not begun are left
    // out, and the first failure is thrown once the others have returned. One loop at a time.
    void ForEach(std::size_t count, const std::function<void(std::size_t)>& work, int mostHelpers);
    void ForEach(std::size_t count, const std::function<void(std::size_t)>& work) {
        ForEach(count, work, Count());
    }
    // As ForEach, but the calling thread first calls `beside` while the helpers begin, and then joins them;
    // since it is busy at first, up to `count` helpers may take part, where ForEach takes `count - 1`. A
    // failure of `beside` is thrown once the loop has ended, unless the loop failed too: then the loop's is
    // thrown.
    void ForEachBeside(std::size_t count, const std::function<void(std::size_t)>& work,
                       const std::function<void()>& beside, int mostHelpers);
    void ForEachBeside(std::size_t count, const std::function<void(std::size_t)>& work,
                       const std::function<void()>& beside) {
        ForEachBeside(count, work, beside, Count());
    }

    // As ForEachBeside with every helper, but the calling thread does not wait for a helper that has stopped
    // in the middle of a call, as one may when the system gives its processor to another: once nothing is
    // left to hand out, it makes such a call again itself, and returns without waiting for the first. So
    // `work(index, copy)` writes only what belongs to its copy, 0 for the first call of an index and 1 for
    // the calling thread's repeat of it, and IsRepeated tells which an index's result is. A helper left
    // behind goes on with what its copy reads and writes, and with `work`, which the loop keeps, until
    // Settle returns; a failure of its call is then dropped.
    void ForEachRepeating(std::size_t count, std::function<void(std::size_t, int)> work,
                          const std::function<void()>& beside);
    // Of the last loop of ForEachRepeating: whether `index`'s result is the calling thread's repeat.
    bool IsRepeated(std::size_t index) const;
    // Returns once no helper is left in a call of ForEachRepeating's.
    void Settle();

    // Wakes the helpers to look for a loop, which takes tens of microseconds for one that slept. They look
    // for a fraction of a millisecond, so a caller that will share work within that, and has other work
    // first, calls this before that.
    void Rouse();

    // How long the calling threads have waited, in all, for helpers to finish their last calls once nothing
    // was left to hand out.
    std::chrono::nanoseconds Waited() const;

private:
    struct Loop;
    struct Shared;
    void Run(const std::shared_ptr<Loop>& loop, int helpers, const std::function<void()>* beside);
    std::unique_ptr<Shared> _shared;
};

// Calls `work(first, end)` for even stretches that together cover the indices below `count`, one for each
// thread at most, and each of `fewestEach` or more: on the calling thread alone when there are no helpers or
// too few indices for two stretches.
void ForStretches(HelperThreads* helpers, std::size_t count, std::size_t fewestEach,
                  const std::function<void(std::size_t first, std::size_t end)>& work);

}  // namespace gh
