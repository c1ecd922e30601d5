#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

// The baked, read-only files of the game, by paths such as "Data/Stage.csv". Where several folders have a
// path, the first wins. A path that is absolute or has ".." in it names nothing.
class Resources {
public:
    // Over WorldOptions::resourceFolders of the current world.
    static const Resources& Instance();
    // The folder that belongs to this program: "../resources" from it, or "../share/glimmerholt" once
    // installed.
    static std::filesystem::path DefaultFolder();

    // With no folders, over the default one. Needs no world, and any thread may use it.
    explicit Resources(std::vector<std::filesystem::path> folders = {});

    std::optional<std::string> Read(std::string_view path) const;
    bool Exists(std::string_view path) const { return Locate(path).has_value(); }
    std::optional<std::filesystem::path> Locate(std::string_view path) const;
    // The whole resource paths of the files in `folder` and below it, sorted.
    std::vector<std::string> List(std::string_view folder) const;

private:
    std::vector<std::filesystem::path> _folders;
};

}  // namespace gh
