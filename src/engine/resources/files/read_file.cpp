#include "engine/resources/files/read_file.h"

#include <fstream>

namespace gh {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    // The size is asked of the open file, since the path may be given to a newer one at any moment.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.seekg(0).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

}  // namespace gh
