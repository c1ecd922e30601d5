#pragma once

#include <memory>

#include "core/objects/manager.h"
#include "platform/outside/games_service.h"

namespace gh {

class ISocialListener : public Object {
public:
    virtual void OnSignIn(bool isSuccess, bool isLink, bool isSilently) = 0;
};

// Signs in to the games service, and tells its listener how that went.
class SocialManager final : public Manager<SocialManager> {
public:
    static constexpr int Version = 1;

    // Also starts a sign-in, and begins to listen for the browser's; so load the profile first.
    void Initialize(std::unique_ptr<ISocialListener> listener);
    void SignIn(bool isLinkPlayFab, bool isSilently);
    void SignInSilently();
    // Of the backend only.
    static void SignOut();
    ISocialListener* Listener() const { return _listener.get(); }

    // From the start of an attempt until it has failed or the account is loaded.
    bool IsSigning = false;

private:
    void OnCreated() override { KeepAsOnlyInstance(); }
    Routine Attempt(GamesService::Mode mode, bool isLink, bool isSilently);

    std::unique_ptr<ISocialListener> _listener;
};

}  // namespace gh
