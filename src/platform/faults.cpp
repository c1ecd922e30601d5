/*
 * Looks up the fault of an outside service in the world's state, with None for a service never
 * set.
 */
#include "platform/faults.h"

#include "engine/scene/world.h"

namespace gh {

Faults& Faults::Instance() {
    return World::Current().State<Faults>();
}

Fault Faults::Of(Outside service) const {
    const auto found = _faults.find(service);
    return found == _faults.end() ? Fault::None : found->second;
}

void Faults::SetOffline(bool isOffline) {
    // Going back online also clears a Refuse or Silent set on these three.
    for (const Outside service : {Outside::Web, Outside::GamesService, Outside::Backend}) {
        Set(service, isOffline ? Fault::Fail : Fault::None);
    }
}

}  // namespace gh
