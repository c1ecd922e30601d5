#include <cstdint>

#include "engine/resources/files/pack.h"
#include "engine/resources/sprites/bundle.h"

// A checksum stops accidents but not a hostile host, so the input is also tried under a good one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    gh::Bundle::FromBytes(bytes);
    gh::Bundle::FromBytes(gh::Pack({{"room.atlas", "page 8 8 sprite " + bytes}}));
    return 0;
}
