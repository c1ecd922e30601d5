#include "tools/bake/run/workers.h"

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "tools/bake/run/error.h"

namespace gh::bake {
namespace {

// A fault in something shared comes up once for each of its users, but is told only once.
void ThrowAny(const std::vector<std::string>& faults) {
    std::string told;
    for (const std::string& fault : faults) {
        if (told.find(fault) == std::string::npos) told += (told.empty() ? "" : "\n") + fault;
    }
    if (!told.empty()) throw BakeError(told);
}

}  // namespace

Workers::Workers() : _idleCores(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())) - 1) {}

bool Workers::TakeCore() {
    if (--_idleCores >= 0) return true;
    ++_idleCores;
    return false;
}

void Workers::ForEach(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::string> faults(count);
    std::atomic<std::size_t> next = 0;
    const auto doNext = [&] {
        const std::size_t i = next++;
        if (i >= count) return false;
        try {
            work(i);
        } catch (const std::exception& error) {
            faults[i] = error.what();
        }
        return true;
    };

    std::vector<std::jthread> helpers;
    do {
        while (next + helpers.size() + 1 < count && TakeCore()) {
            helpers.emplace_back([&] {
                while (doNext()) continue;
                ++_idleCores;
            });
        }
    } while (doNext());

    // This thread's core is free while it waits.
    ++_idleCores;
    helpers.clear();
    --_idleCores;
    ThrowAny(faults);
}

}  // namespace gh::bake
