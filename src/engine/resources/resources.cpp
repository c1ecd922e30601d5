/*
 * Finds and reads resource files by relative path in a list of folders. Instance keeps one set per
 * world, made from the world's options. Read goes through Locate, and both Locate and List first
 * turn away paths that would leave the folders.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <set>

#include "engine/resources/files/read_file.h"
#include "engine/scene/world.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

struct WorldResources {
    Resources resources{World::Current().Options().resourceFolders};
};

// An absolute path would replace the folder it is joined to, and a zero byte would cut the path
// short in system calls. The dots are compared with whole parts, so "a..b" passes and "a/../b"
// does not.
bool StaysInside(std::string_view text) {
    const fs::path path(text);
    return text.find('\0') == std::string_view::npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

const Resources& Resources::Instance() {
    return World::Current().State<WorldResources>().resources;
}

fs::path Resources::DefaultFolder() {
    std::error_code error;
    // Two levels up from the running program: /opt/game/bin/game gives /opt/game.
    const fs::path top = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const fs::path installed = top / "share" / "glimmerholt";
    const fs::path built = top / "resources";
    // An installed game has a share folder beside its bin, where a build has none; so a game whose files are
    // missing is told of the right place.
    return !fs::is_directory(built, error) && fs::is_directory(installed.parent_path(), error) ? installed
                                                                                               : built;
}

Resources::Resources(std::vector<fs::path> folders) : _folders(std::move(folders)) {
    if (_folders.empty()) _folders.push_back(DefaultFolder());
}

std::optional<std::string> Resources::Read(std::string_view path) const {
    const auto file = Locate(path);
    return file ? ReadWholeFile(*file) : std::nullopt;
}

std::optional<fs::path> Resources::Locate(std::string_view path) const {
    if (!StaysInside(path)) return std::nullopt;
    // The first folder that has the file wins, so earlier folders override later ones.
    for (const fs::path& folder : _folders) {
        std::error_code error;
        if (fs::path file = folder / path; fs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder) const {
    if (!StaysInside(folder)) return {};
    // A file found in several folders is listed once, and the result is sorted. Each path is
    // relative to its top folder, so it can be handed to Read as it is.
    std::set<std::string> paths;
    for (const fs::path& top : _folders) {
        std::error_code error;
        // With the error code, a folder that does not exist yields nothing instead of throwing.
        for (const auto& entry : fs::recursive_directory_iterator(top / folder, error)) {
            if (entry.is_regular_file(error)) paths.insert(entry.path().lexically_relative(top).string());
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace gh
