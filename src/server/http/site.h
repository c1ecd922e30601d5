#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gh::server {

struct HostOptions;

// The files that the host serves as they are: pages, the policy file, promotion lists and asset packs.
class Site {
public:
    struct File {
        std::filesystem::path path;
        std::string contentType;
        // Changes whenever the file does.
        std::string entityTag;
    };

    explicit Site(const HostOptions& options);

    // "/terms" is terms.html and "/packs/x" the bundle x. Nothing outside the folders is ever found.
    std::optional<File> Find(const std::string& urlPath) const;

private:
    std::vector<std::filesystem::path> _pageFolders;
    std::vector<std::filesystem::path> _packFolders;
};

}  // namespace gh::server
