#pragma once

#include <string>

#include "core/objects/manager.h"

namespace gh {

struct LoginResult;

// Sign-in through the browser, which comes back as a deep link. The device's games-service account is then
// linked to the player who signed in.
class PlayFabDeeplinkManager final : public Manager<PlayFabDeeplinkManager> {
public:
    static void LaunchBrowserAuth();
    // Whether a link started this run, until the account is linked or that has failed.
    bool IsLinking() const { return _isLinking; }

private:
    void OnCreated() override;
    // False when the link is ignored.
    bool OnDeepLink(const std::string& link);
    void LoadAccountAndLink(const LoginResult& result);

    bool _isLinking = false;
};

}  // namespace gh
