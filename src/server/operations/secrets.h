#pragma once

#include <string>
#include <string_view>

namespace gh::server {

// 256 random bits in hexadecimal: a code or a ticket.
std::string NewSecret();
// SHA-256 in hexadecimal. Every secret is random and long, so no salt or stretching is called for.
std::string HashOf(std::string_view text);

}  // namespace gh::server
