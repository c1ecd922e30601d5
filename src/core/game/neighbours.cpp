/*
 * Asks the world for the clock service at each call, so an absent clock reads as not connected.
 */
#include "core/game/neighbours.h"

#include "engine/scene/world.h"

namespace gh {

bool IsServerClockConnected() {
    const ServerClock* clock = World::Current().FindService<ServerClock>();
    return clock && clock->IsConnected();
}

}  // namespace gh
