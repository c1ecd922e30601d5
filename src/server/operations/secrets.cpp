/*
 * Makes random secrets and the hashes under which they are stored. Hashes are compared as text, so
 * the format and letter case of HashOf must stay as they are for stored ones to match.
 */
#include "server/operations/secrets.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace gh::server {

std::string NewSecret() {
    std::array<unsigned char, 32> secret{};
    if (RAND_priv_bytes(secret.data(), secret.size()) != 1) throw std::runtime_error("no secret can be made");
    // Two digits for each byte, so 64 in all.
    return fmt::format("{:02x}", fmt::join(secret, ""));
}

std::string HashOf(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

}  // namespace gh::server
