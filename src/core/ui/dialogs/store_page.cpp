/*
 * Opens the game's own store page by giving the device a market link, Android's scheme for store
 * apps.
 */
#include "core/ui/dialogs/store_page.h"

#include "core/constants/deployment.h"
#include "engine/scene/world.h"
#include "platform/device/device.h"

namespace gh {

void OpenOwnStorePage() {
    World::Current().Service<Device>().OpenUrl(std::string("market://details?id=") +
                                               ConstantData::APPLICATION_ID);
}

}  // namespace gh
