#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/resources/files/pack.h"

namespace gh::bake {

// Results of slow work, by a hash of all that went into them. Threads and processes may share its folder.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // What `make` gave for these inputs, now or earlier. Make the first input the name and version of the
    // recipe, and raise the version when the recipe changes.
    PackedFiles Get(const std::vector<std::string>& inputs, const std::function<PackedFiles()>& make);
    int Misses() const { return _misses; }
    // Drops what has not been asked for in a month.
    void Prune() const;

private:
    std::filesystem::path _folder;
    std::atomic<int> _misses = 0;
};

}  // namespace gh::bake
