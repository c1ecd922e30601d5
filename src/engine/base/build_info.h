#pragma once

#include <string_view>

namespace gh {

// A developer build writes the debug log and offers the developer tools.
bool IsDeveloperBuild();
std::string_view ApplicationVersion();

}  // namespace gh
