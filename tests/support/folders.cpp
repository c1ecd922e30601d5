/*
 * Finds the source tree by a path fixed when the tests are built, and gives a test a scratch
 * folder that its destructor deletes.
 */
#include "tests/support/folders.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace gh {

std::filesystem::path SourceFolder() {
    return GH_SOURCE_FOLDER;
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the name that it made over the six X, so it needs a string it may change.
    std::string pattern = std::filesystem::temp_directory_path() / "glimmerholt-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure without throwing, which in a destructor would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::filesystem::path& relative, std::string_view bytes) const {
    std::filesystem::create_directories((_path / relative).parent_path());
    std::ofstream(_path / relative, std::ios::binary) << bytes;
}

}  // namespace gh
