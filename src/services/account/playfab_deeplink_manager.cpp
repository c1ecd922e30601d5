#include "services/account/playfab_deeplink_manager.h"

#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/device/random_token.h"
#include "platform/net/url.h"
#include "platform/outside/games_service.h"
#include "platform/service_settings.h"
#include "services/account/playfab_manager.h"
#include "services/account/social_listener.h"

namespace gh {
namespace {

// A preference, since the link may come back to a later run.
constexpr char kStatePreference[] = "KVD_OAUTH_STATE";

void LoadAccountAndLink(const LoginResult& result) {
    auto* listener = dynamic_cast<SocialListener*>(SocialManager::Instance().Listener());
    if (!listener) return;
    listener->OnPlayFabSignInSuccess(result);
    World::Current().Service<GamesService>().RequestServerAuthCode(
        [](const std::string& code) { PlayFabManager::Instance().LinkGooglePlayGamesService(code); });
}

}  // namespace

void PlayFabDeeplinkManager::OnCreated() {
    if (!KeepAsOnlyInstance()) return;
    auto& device = World::Current().Service<Device>();
    device.OnDeepLink.Add(this, OnDeepLink);
    OnDeepLink(device.LaunchLink());
}

void PlayFabDeeplinkManager::LaunchBrowserAuth() {
    const ServiceSettings& settings = ServiceSettings::Instance();
    auto& device = World::Current().Service<Device>();
    const std::string state = RandomToken();
    World::Current().Service<Preferences>().SetString(kStatePreference, state);

    const std::string redirect = settings.Url("oauth.redirect");
    device.OpenUrl(settings.Url("oauth.authorize") + '?' +
                   EncodeFields({{"response_type", "code"},
                                 {"scope", "profile"},
                                 {"redirect_uri", redirect.empty() ? device.ReturnAddress() : redirect},
                                 {"client_id", settings.Get("oauth.clientId")},
                                 {"state", state}}));
}

// Anyone can send a link, and one that was obeyed would hand this device's account to its sender.
void PlayFabDeeplinkManager::OnDeepLink(const std::string& link) {
    auto& preferences = World::Current().Service<Preferences>();
    const std::string code = QueryValue(link, "code");
    const std::string state = QueryValue(link, "state");
    if (code.empty() || state.empty() || state != preferences.GetString(kStatePreference)) return;

    preferences.Remove(kStatePreference);
    PlayFabManager::Instance().SignInGoogle(code, false, LoadAccountAndLink,
                                            SocialListener::OnPlayFabSignInFailed);
}

}  // namespace gh
