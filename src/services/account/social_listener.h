#pragma once

#include <string_view>

#include "platform/outside/backend.h"
#include "services/account/social_manager.h"

namespace gh {

enum class VersionVerdict { Allowed, UpdateRequired, Unreadable };
// Only the positions that both versions have are compared.
VersionVerdict CheckVersion(std::string_view application, std::string_view minimum);

// Puts the profile and the furniture back to those of a new player, in memory only.
void ForgetProfile();

// Turns a games-service sign-in into a backend login, and moves the profile to that account.
class SocialListener final : public ISocialListener {
public:
    void OnSignIn(bool isSuccess, bool isLink, bool isSilently) override;
    void OnPlayFabSignInSuccess(const LoginResult& result);
    static void OnPlayFabSignInFailed(const BackendError& error);

private:
    void OnGamesServiceFailed() const;
    void SendDisplayName(const std::string& name);
    void OnUpdateDisplayNameSuccess() const;
    void OnUpdateDisplayNameFailed();
    void AnnounceChangedData() const;

    bool _isSilently = false;
    // The account's profile is not the one that the title scene prepared for.
    bool _isChangedData = false;
};

}  // namespace gh
