#pragma once

#include <filesystem>
#include <string_view>

namespace gh {

// The top of the source tree, for tests that read content/.
std::filesystem::path SourceFolder();

// An empty folder that goes when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    // Writes a file below the folder, making the folders on the way.
    void Write(const std::filesystem::path& relative, std::string_view bytes) const;

private:
    std::filesystem::path _path;
};

}  // namespace gh
