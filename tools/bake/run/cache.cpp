/*
 * Keeps the results of slow work as files named by a hash of the inputs. Get gives back a stored
 * entry or makes and stores a new one; Prune goes by file times, which Get renews at each hit.
 */
#include "tools/bake/run/cache.h"

#include <openssl/sha.h>

#include <array>
#include <chrono>

#include "engine/resources/files/read_file.h"
#include "tools/bake/run/files.h"

namespace gh::bake {
namespace {

constexpr std::string_view kExtension = ".baked";
constexpr std::chrono::days kKeptFor{30};

std::string HashOf(const std::vector<std::string>& inputs) {
    std::string joined;
    // The lengths keep the borders apart: "ab", "c" joins to 2:ab1:c, but "a", "bc" to 1:a2:bc.
    for (const std::string& input : inputs)
        joined.append(std::to_string(input.size())).append(":").append(input);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(joined.data()), joined.size(), digest.data());
    std::string hex;
    for (const unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
    return hex;
}

}  // namespace

PackedFiles Cache::Get(const std::vector<std::string>& inputs, const std::function<PackedFiles()>& make) {
    const fs::path entry = _folder / HashOf(inputs).append(kExtension);
    // An entry that cannot be unpacked counts as a miss and is written anew.
    if (std::optional<PackedFiles> kept = Unpack(ReadWholeFile(entry).value_or(""))) {
        std::error_code ignored;
        fs::last_write_time(entry, fs::file_time_type::clock::now(), ignored);
        return std::move(*kept);
    }
    ++_misses;
    PackedFiles made = make();
    WriteFile(entry, Pack(made));
    return made;
}

void Cache::Prune() const {
    const auto oldest = fs::file_time_type::clock::now() - kKeptFor;
    for (const fs::path& entry : FilesBelow(_folder, kExtension)) {
        std::error_code error;
        // On failure last_write_time returns the earliest possible time, which would pass for old,
        // hence the test of `error` after it.
        if (fs::last_write_time(entry, error) < oldest && !error) fs::remove(entry, error);
    }
}

}  // namespace gh::bake
