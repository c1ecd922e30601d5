/*
 * Runs the browser sign-in from the opened page to the linked account. LaunchBrowserAuth stores a
 * random state and sends it along; OnDeepLink takes only a link that brings this state back, and
 * trades its code for a login. LoadAccountAndLink then hands the login to the SocialListener and
 * links the games-service account.
 */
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

}  // namespace

void PlayFabDeeplinkManager::OnCreated() {
    if (!KeepAsOnlyInstance()) return;
    auto& device = World::Current().Service<Device>();
    device.OnDeepLink.Add(this, [this](const std::string& link) { OnDeepLink(link); });
    // The link that started the run is fetched here, besides the handler for later ones. Only this
    // one sets the flag, so a link that arrives during the run does not hold up other sign-ins.
    _isLinking = OnDeepLink(device.LaunchLink());
}

void PlayFabDeeplinkManager::LaunchBrowserAuth() {
    const ServiceSettings& settings = ServiceSettings::Instance();
    auto& device = World::Current().Service<Device>();
    const std::string state = RandomToken();
    // Stored before the browser opens, so that the answer finds it. A new attempt replaces the
    // state, and a link from the former one is then ignored.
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
bool PlayFabDeeplinkManager::OnDeepLink(const std::string& link) {
    auto& preferences = World::Current().Service<Preferences>();
    const std::string code = QueryValue(link, "code");
    const std::string state = QueryValue(link, "state");
    // An empty state is refused by itself, so a link without one cannot match an empty preference.
    if (code.empty() || state.empty() || state != preferences.GetString(kStatePreference)) return false;

    // Each state works once. The same link opened again is ignored, and a failed login needs a new
    // attempt.
    preferences.Remove(kStatePreference);
    PlayFabManager::Instance().SignInGoogle(
        code, false, WhileAlive(this, [this](const LoginResult& result) { LoadAccountAndLink(result); }),
        WhileAlive(this, [this](const BackendError& error) {
            _isLinking = false;
            SocialListener::OnPlayFabSignInFailed(error);
        }));
    return true;
}

void PlayFabDeeplinkManager::LoadAccountAndLink(const LoginResult& result) {
    // Takes any arguments, so that it can serve as both the success and the error callback of the
    // linking.
    const auto end = [this](const auto&...) { _isLinking = false; };
    auto* listener = dynamic_cast<SocialListener*>(SocialManager::Instance().Listener());
    if (!listener) return end();

    World::Current().Service<GamesService>().RequestServerAuthCode(
        WhileAlive(this, [this, end](const std::string& code) {
            if (code.empty()) return end();
            PlayFabManager::Instance().LinkGooglePlayGamesService(code, WhileAlive(this, end),
                                                                  WhileAlive(this, end));
        }));
    // The profile moves to the account whatever becomes of the linking, which has its own
    // callbacks.
    listener->OnPlayFabSignInSuccess(result);
}

}  // namespace gh
