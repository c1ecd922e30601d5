#pragma once

#include <string>

#include "core/objects/manager.h"

namespace gh {

// Sign-in through the browser, which comes back as a deep link. The device's games-service account is then
// linked to the player who signed in.
class PlayFabDeeplinkManager final : public Manager<PlayFabDeeplinkManager> {
public:
    static void LaunchBrowserAuth();

private:
    void OnCreated() override;
    static void OnDeepLink(const std::string& link);
};

}  // namespace gh
