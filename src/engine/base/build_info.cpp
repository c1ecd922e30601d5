/*
 * Hands out two values fixed by macros at compile time.
 */
#include "engine/base/build_info.h"

namespace gh {

bool IsDeveloperBuild() {
    return GH_DEVELOPER;
}

std::string_view ApplicationVersion() {
    return GH_VERSION;
}

}  // namespace gh
