#pragma once

#include <string>

namespace gh {

// 128 bits from the system's secure generator, in hexadecimal. The run's seed has no say in it.
std::string RandomToken();

}  // namespace gh
