#pragma once

#include <cstdint>
#include <span>

#include "core/objects/manager.h"

namespace gh {

// Decodes the integers of stage files. It has no state, so its functions need no Instance().
class BitProcess : public Manager<BitProcess> {
public:
    // One byte is unsigned; four are signed and big-endian. Any other count throws std::invalid_argument,
    // and a range outside the data std::out_of_range.
    static int BytesToInt(std::span<const std::uint8_t> data, int startIndex, int count);
    static int BytesToInt(std::span<const std::uint8_t> bytes);

private:
    void OnCreated() override { KeepAsOnlyInstance(); }
};

}  // namespace gh
