/*
 * Decodes integers from byte ranges: the overload with a start and count checks them, then passes
 * the slice to the other.
 */
#include "core/objects/bit_process.h"

#include <stdexcept>

#include "engine/template/declaration.h"

namespace gh {

int BitProcess::BytesToInt(std::span<const std::uint8_t> data, int startIndex, int count) {
    // The sum is taken in 64 bits, so a large start and count cannot wrap around and pass.
    if (startIndex < 0 || count < 0 || std::int64_t{startIndex} + count > std::ssize(data)) {
        throw std::out_of_range("an integer runs past the end of the data");
    }
    return BytesToInt(data.subspan(startIndex, count));
}

int BitProcess::BytesToInt(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != 1 && bytes.size() != 4) throw std::invalid_argument("an integer has 1 or 4 bytes");
    std::uint32_t value = 0;
    // The first byte ends up highest: 0, 0, 1, 2 gives 258.
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return static_cast<int>(value);
}

GH_COMPONENT(BitProcess);

}  // namespace gh
