#pragma once

#include <map>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "tools/bake/run/cache.h"
#include "tools/bake/run/files.h"
#include "tools/bake/run/workers.h"

namespace gh::bake {

// Sprites go by "<atlas>/<name>", in a bundle or not; clips by "<folder>/<name>"; texts by their decimal id.
enum class NameKind { Sprite, Clip, Text };

// One run of the baker, as its steps and checks see it. Any thread may call it.
class Bake {
public:
    // A step reads sources, emits resources and defines names; a check only looks. Either may throw.
    using Stage = void (*)(Bake&);

    Bake(fs::path content, fs::path output, fs::path cacheFolder);

    // Runs the steps side by side and, if none fails, removes what they did not emit and runs the checks.
    // Gives the faults, sorted. Waits while another process bakes into the same folder.
    std::vector<std::string> Run(std::span<const Stage> steps, std::span<const Stage> checks);

    const fs::path& Content() const { return _content; }
    // Makes the resource at `path`, leaving the file untouched if it already holds these bytes.
    void Emit(const std::string& path, std::string_view bytes);
    // Fails the run, but lets the caller go on to find more.
    void Report(const Place& place, std::string_view problem);

    void Define(NameKind kind, std::string name);
    // These two are for checks, when every name is known. Require reports a name that is not.
    const std::set<std::string>& Names(NameKind kind) const { return _names.at(kind); }
    void Require(NameKind kind, const std::string& name, const Place& place);

    Workers workers;
    Cache cache;

private:
    void RunAll(std::span<const Stage> stages);
    void RemoveStale() const;

    fs::path _content;
    fs::path _output;
    std::mutex _mutex;
    std::set<fs::path> _emitted;
    std::set<std::string> _faults;
    std::map<NameKind, std::set<std::string>> _names{
        {NameKind::Sprite, {}}, {NameKind::Clip, {}}, {NameKind::Text, {}}};
};

}  // namespace gh::bake
