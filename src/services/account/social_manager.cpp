#include "services/account/social_manager.h"

#include "core/game/game_manager.h"
#include "platform/outside/games_service.h"
#include "services/account/playfab_deeplink_manager.h"
#include "services/account/playfab_manager.h"
#include "services/ranking/qel_playfab_manager.h"

namespace gh {

void SocialManager::Initialize(std::unique_ptr<ISocialListener> listener) {
    _listener = std::move(listener);
    SignIn(false, true);
    PlayFabDeeplinkManager::Instance();
}

void SocialManager::SignIn(bool isLinkPlayFab, bool isSilently) {
    World::Current().Service<GamesService>().Authenticate(GamesService::Mode::Interactive,
                                                          BeginAttempt(isLinkPlayFab, isSilently));
}

void SocialManager::SignInSilently() {
    World::Current().Service<GamesService>().Authenticate(GamesService::Mode::Automatic,
                                                          BeginAttempt(false, true));
}

std::function<void(bool)> SocialManager::BeginAttempt(bool isLink, bool isSilently) {
    IsSigning = _listener != nullptr;
    return WhileAlive(this, [=, this](bool isSuccess) {
        if (_listener) _listener->OnSignIn(isSuccess, isLink, isSilently);
    });
}

void SocialManager::SignOut() {
    QelPlayfabManager::Instance().IsFirstLogin = false;
    GameManager::Instance().IsDefaultNickName = false;
    GameManager::Instance().PlayfabID.clear();
    PlayFabManager::Instance().SignOut();
}

}  // namespace gh
