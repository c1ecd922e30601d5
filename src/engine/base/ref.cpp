/*
 * Keeps the throw for an empty Ref out of line, so the template needs only the declaration.
 */
#include "engine/base/ref.h"

#include <stdexcept>

namespace gh {

void ThrowEmptyRef() {
    throw std::logic_error("followed a reference that is not set, or whose target is destroyed");
}

}  // namespace gh
