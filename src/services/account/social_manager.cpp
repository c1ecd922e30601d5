/*
 * Starts the sign-in attempts and hands their results to the listener. Initialize has to come
 * first, as an attempt without a listener ends at once. Each attempt is a coroutine that waits for
 * a pending browser login before it asks the games service.
 */
#include "services/account/social_manager.h"

#include "core/game/game_manager.h"
#include "services/account/playfab_deeplink_manager.h"
#include "services/account/playfab_manager.h"
#include "services/ranking/qel_playfab_manager.h"

namespace gh {

void SocialManager::Initialize(std::unique_ptr<ISocialListener> listener) {
    _listener = std::move(listener);
    // Called for its creation, which looks at the launch link, so that IsLinking is settled before
    // the first attempt checks it.
    PlayFabDeeplinkManager::Instance();
    SignIn(false, true);
}

void SocialManager::SignIn(bool isLinkPlayFab, bool isSilently) {
    // Interactive even when isSilently is set: that flag only decides how the listener shows a
    // failure.
    StartRoutine(Attempt(GamesService::Mode::Interactive, isLinkPlayFab, isSilently));
}

void SocialManager::SignInSilently() {
    StartRoutine(Attempt(GamesService::Mode::Automatic, false, true));
}

Routine SocialManager::Attempt(GamesService::Mode mode, bool isLink, bool isSilently) {
    if (!_listener) co_return;
    // A login that overtook the browser's would load the player whom this device is about to leave.
    co_await Until([] { return !PlayFabDeeplinkManager::Instance().IsLinking(); });
    // Set only after the wait. Clearing it is left to the listener, on success and failure alike.
    IsSigning = true;
    World::Current().Service<GamesService>().Authenticate(
        mode,
        WhileAlive(this, [=, this](bool isSuccess) { _listener->OnSignIn(isSuccess, isLink, isSilently); }));
}

void SocialManager::SignOut() {
    QelPlayfabManager::Instance().IsFirstLogin = false;
    GameManager::Instance().IsDefaultNickName = false;
    GameManager::Instance().PlayfabID.clear();
    PlayFabManager::Instance().SignOut();
}

}  // namespace gh
