#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace gh::bake {

// Shares the machine's cores among loops, however they nest.
class Workers {
public:
    Workers();

    // Calls work(0) to work(count - 1), in any order and on any thread. All are called even if some throw;
    // it then throws one BakeError with what they said.
    void ForEach(std::size_t count, const std::function<void(std::size_t)>& work);

private:
    bool TakeCore();

    std::atomic<int> _idleCores;
};

}  // namespace gh::bake
