/*
 * Demangles a type's name and keeps what follows the last colon.
 */
#include "core/objects/manager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace gh {

std::string SimpleClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Without a colon, npos + 1 wraps to 0 and keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace gh
