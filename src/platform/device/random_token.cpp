/*
 * Draws 16 random bytes from OpenSSL and prints each as two digits, 32 in all, or throws on
 * failure.
 */
#include "platform/device/random_token.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace gh {

std::string RandomToken() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("the system has no randomness");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace gh
