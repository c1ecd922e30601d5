/*
 * Maps a URL path to a file on disk and describes it for the answer. Find first refuses a path
 * that could leave the folders, then picks the pack or the page folders by prefix and takes the
 * first folder that has the file. The folder lists are built once, in order of precedence, and
 * only read afterwards.
 */
#include "server/http/site.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "server/host.h"

namespace gh::server {
namespace {

namespace fs = std::filesystem;

// Plain names joined by single slashes, none of which begins with a dot.
bool StaysInside(std::string_view urlPath) {
    const auto isPlain = [](unsigned char letter) {
        return (letter < 0x80 && std::isalnum(letter)) ||
               std::string_view("/._-").find(letter) != std::string::npos;
    };
    // The double slash matters: "/packs//x" would leave "/x", and joining an absolute path to a
    // folder drops the folder.
    return urlPath.starts_with('/') && std::ranges::all_of(urlPath, isPlain) &&
           urlPath.find("/.") == urlPath.npos && urlPath.find("//") == urlPath.npos;
}

std::string ContentTypeOf(const fs::path& file) {
    static const std::map<fs::path, std::string> kTypes{{".html", "text/html; charset=utf-8"},
                                                        {".css", "text/css"},
                                                        {".json", "application/json"},
                                                        {".png", "image/png"}};
    // The match is exact, so a pack without an extension is sent as plain bytes.
    const auto found = kTypes.find(file.extension());
    return found == kTypes.end() ? "application/octet-stream" : found->second;
}

std::optional<Site::File> FindIn(const std::vector<fs::path>& folders, const fs::path& relative) {
    for (const fs::path& folder : folders) {
        const fs::path file = folder / relative;
        // With an error code, a missing file means trying the next folder instead of an exception.
        std::error_code missing;
        if (!fs::is_regular_file(file, missing)) continue;
        const auto changed = fs::last_write_time(file).time_since_epoch().count();
        // A file of 1200 bytes changed at tick 77 gets the tag "1200.77", with the quotes that
        // HTTP asks for.
        return Site::File{file, ContentTypeOf(file), fmt::format("\"{}.{}\"", fs::file_size(file), changed)};
    }
    return std::nullopt;
}

}  // namespace

// The data folder goes first, so its pages hide the shipped ones. Packs have no such override.
Site::Site(const HostOptions& options) : _pageFolders{options.dataFolder / "site"} {
    for (const fs::path& folder : options.resourceFolders) {
        _pageFolders.push_back(folder / "Site");
        _packFolders.push_back(folder / "Bundles");
    }
}

std::optional<Site::File> Site::Find(const std::string& urlPath) const {
    constexpr std::string_view kPacks = "/packs/";
    if (!StaysInside(urlPath)) return std::nullopt;
    if (urlPath.starts_with(kPacks)) return FindIn(_packFolders, urlPath.substr(kPacks.size()));
    fs::path page = urlPath.substr(1);
    // A dot in the last name counts as an extension, so "/v1.2" is looked up as it stands.
    if (!page.has_extension()) page += ".html";
    return FindIn(_pageFolders, page);
}

}  // namespace gh::server
