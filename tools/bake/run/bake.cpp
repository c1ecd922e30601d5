/*
 * Runs the steps that make resources, then the checks that look at the names they defined, and
 * gathers the faults of both. Steps run on several threads and share the emitted paths, faults and
 * names, which Emit, Report and Define change under one mutex. The output folder stays locked from
 * before the first step until Run returns.
 */
#include "tools/bake/run/bake.h"

#include <sys/file.h>

#include <cstdio>
#include <memory>

#include "engine/base/numbers.h"
#include "engine/resources/files/read_file.h"

namespace gh::bake {
namespace {

// The lock file also marks the folder as the baker's own, in which it may delete.
auto LockFolder(const fs::path& folder) {
    const fs::path mark = folder / ".baked";
    fs::create_directories(folder);
    // This comes before the mark is created, which would itself make the folder non-empty.
    if (!fs::is_empty(folder) && !fs::exists(mark)) {
        throw BakeError(folder.string() + ": holds files that the baker did not make");
    }
    const auto close = [](std::FILE* file) { std::fclose(file); };
    // "a" creates the file without emptying it, and "e" closes it in programs that are started
    // meanwhile, so that they do not hold on to the lock. Closing the file releases it.
    std::unique_ptr<std::FILE, decltype(close)> lock(std::fopen(mark.c_str(), "ae"), close);
    if (!lock || flock(fileno(lock.get()), LOCK_EX) != 0)
        throw BakeError(mark.string() + ": cannot be locked");
    return lock;
}

std::string_view WordFor(NameKind kind) {
    return kind == NameKind::Sprite ? "sprite" : kind == NameKind::Clip ? "sound" : "text";
}

}  // namespace

Bake::Bake(fs::path content, fs::path output, fs::path cacheFolder)
    : cache(std::move(cacheFolder)), _content(std::move(content)), _output(std::move(output)) {}

std::vector<std::string> Bake::Run(std::span<const Stage> steps, std::span<const Stage> checks) {
    const auto lock = LockFolder(_output);
    RunAll(steps);
    // After a failed step the list of emitted files may be incomplete, and removing the rest would
    // delete resources that are still wanted.
    if (_faults.empty()) {
        RemoveStale();
        RunAll(checks);
    }
    if (cache.Misses() > 0) cache.Prune();
    return {_faults.begin(), _faults.end()};
}

void Bake::RunAll(std::span<const Stage> stages) {
    try {
        workers.ForEach(stages.size(), [&](std::size_t i) { stages[i](*this); });
    } catch (const BakeError& error) {
        for (const std::string_view fault : Split(error.what(), '\n')) _faults.emplace(fault);
    }
}

void Bake::RemoveStale() const {
    for (const fs::path& file : FilesBelow(_output)) {
        // FilesBelow leaves out hidden files, so the .baked mark survives.
        if (!_emitted.contains(file)) fs::remove(file);
    }
}

void Bake::Emit(const std::string& path, std::string_view bytes) {
    const fs::path file = _output / path;
    {
        const std::lock_guard lock(_mutex);
        // The path is claimed before anything is written, so a second source fails without
        // touching the file. The writing itself happens outside the lock.
        if (!_emitted.insert(file).second) throw BakeError(path + ": two sources make this resource");
    }
    if (ReadWholeFile(file) != bytes) WriteFile(file, bytes);
}

void Bake::Report(const Place& place, std::string_view problem) {
    const std::lock_guard lock(_mutex);
    _faults.emplace(BakeError(place, problem).what());
}

void Bake::Define(NameKind kind, std::string name) {
    const std::lock_guard lock(_mutex);
    _names.at(kind).insert(std::move(name));
}

void Bake::Require(NameKind kind, const std::string& name, const Place& place) {
    if (!Names(kind).contains(name)) Report(place, fmt::format("there is no {} {}", WordFor(kind), name));
}

}  // namespace gh::bake
