/*
 * Writes a set of files into one string and reads it back. Pack and Unpack mirror each other:
 * names and contents are fields with a length in front, and a checksum closes the whole. Unpack
 * verifies the checksum before it reads any field.
 */
#include "engine/resources/files/pack.h"

#include <zlib.h>

#include <cstdint>

namespace gh {
namespace {

constexpr std::string_view kMagic = "GHPACK1\n";
constexpr std::size_t kNumberSize = 4;

std::uint32_t Checksum(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

void AppendNumber(std::string& out, std::size_t number) {
    // Lowest byte first: 258 becomes 2, 1, 0, 0.
    for (std::size_t i = 0; i < kNumberSize; ++i) out += static_cast<char>(number >> (8 * i));
}

std::uint32_t NumberAt(std::string_view bytes) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < kNumberSize; ++i) {
        // Through unsigned char, since a byte from 128 up could otherwise turn negative and fill
        // the higher bits.
        number |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    }
    return number;
}

std::optional<std::string_view> TakeField(std::string_view& rest) {
    // Subtracting from the size rather than adding to the length cannot overflow. With 10 bytes
    // left, a length of 7 fails, as only 6 follow the number.
    if (rest.size() < kNumberSize || NumberAt(rest) > rest.size() - kNumberSize) return std::nullopt;
    const std::string_view field = rest.substr(kNumberSize, NumberAt(rest));
    rest.remove_prefix(kNumberSize + field.size());
    return field;
}

}  // namespace

std::string Pack(const PackedFiles& files) {
    std::string out(kMagic);
    for (const auto& [name, bytes] : files) {
        AppendNumber(out, name.size());
        out += name;
        AppendNumber(out, bytes.size());
        out += bytes;
    }
    // The sum covers the magic as well, and is taken before it is appended itself.
    AppendNumber(out, Checksum(out));
    return out;
}

std::optional<PackedFiles> Unpack(std::string_view bytes) {
    // At least 12 bytes; a pack of exactly that size holds no files and gives an empty map.
    if (bytes.size() < kMagic.size() + kNumberSize || !bytes.starts_with(kMagic)) return std::nullopt;
    std::string_view rest = bytes.substr(0, bytes.size() - kNumberSize);
    if (Checksum(rest) != NumberAt(bytes.substr(rest.size()))) return std::nullopt;
    rest.remove_prefix(kMagic.size());

    PackedFiles files;
    while (!rest.empty()) {
        const auto name = TakeField(rest);
        const auto content = TakeField(rest);
        // A name that occurs twice spoils the pack too.
        if (!name || !content || !files.emplace(*name, *content).second) return std::nullopt;
    }
    return files;
}

}  // namespace gh
