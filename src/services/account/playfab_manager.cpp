/*
 * Passes sign-in, linking, names and user data to the Backend service and brings the answers back
 * to the stored callbacks. A login sets isSignin and closes uploads until AllowUploads is called,
 * and UpdateUserData checks both. Most answers look up their callback on arrival; those of
 * ExecuteCloudScript go straight to the caller.
 */
#include "services/account/playfab_manager.h"

#include <nlohmann/json.hpp>

namespace gh {
namespace {

Backend& Client() {
    return World::Current().Service<Backend>();
}

// Through a copy, as the callback may start the operation again and so replace itself.
template <class Callback, class... Args>
void CallStored(Callback callback, const Args&... args) {
    if (callback) callback(args...);
}

// A callback that passes its answer to whatever `stored` holds by then.
template <class Callback>
Callback ForwardTo(const Object* owner, const Callback& stored) {
    // `stored` is captured by reference, so it must be a member of `owner`. If calls A and B are
    // both pending, the two answers reach B's callbacks.
    return WhileAlive(owner, [&stored](const auto&... answer) { CallStored(stored, answer...); });
}

}  // namespace

void PlayFabManager::SignInGoogle(const std::string& authCode, bool createAccount,
                                  Backend::OnLogin resultCallback, Backend::OnError errorCallback) {
    SignIn({LoginRequest::Kind::Web, authCode, createAccount}, LoginType::Google,
           {std::move(resultCallback), std::move(errorCallback)});
}

void PlayFabManager::SignInGooglePlayGamesService(const std::string& authCode,
                                                  Backend::OnLogin resultCallback,
                                                  Backend::OnError errorCallback) {
    SignIn({.kind = LoginRequest::Kind::GamesService, .authCode = authCode, .createAccount = true},
           LoginType::GooglePlayGamesService, {std::move(resultCallback), std::move(errorCallback)});
}

void PlayFabManager::SignIn(const LoginRequest& request, LoginType type, Pair<Backend::OnLogin> callbacks) {
    // Returns before the pair is stored, so an attempt that is still pending keeps its callbacks.
    if (request.authCode.empty()) return gh::LogError("id is empty");
    _signIn = std::move(callbacks);

    const auto onLogin = [this, type](const LoginResult& result) {
        LastLogin = type;
        isSignin = true;
        PlayFabId = result.playerId;
        // Has to be cleared before the callback runs: SocialListener calls AllowUploads from
        // there, and clearing it afterwards would block that account's uploads.
        _isMerged = false;
        CallStored(_signIn.onSuccess, result);
    };
    const auto onError = [this](const BackendError& error) {
        // Uploads stop as well, even if an earlier login had succeeded. PlayFabId and LastLogin
        // keep their former values.
        isSignin = false;
        CallStored(_signIn.onError, error);
    };
    Client().Login(request, WhileAlive(this, onLogin), WhileAlive(this, onError));
}

void PlayFabManager::LinkGooglePlayGamesService(const std::string& authCode, Backend::OnDone resultCallback,
                                                Backend::OnError errorCallback) {
    if (authCode.empty()) return;
    _link = {std::move(resultCallback), std::move(errorCallback)};

    const auto onLinked = [this] {
        LastLogin = LoginType::Google;
        // The device is unlinked only once the other link exists, so the account is not left
        // without either. The success callback does not wait for this, and a failure is only
        // logged.
        Client().UnlinkDevice({}, [](const BackendError& error) {
            Log("UnlinkAndroidDeviceFailed : {} - {}", error.code, error.message);
        });
        CallStored(_link.onSuccess);
    };
    Client().LinkGamesService(authCode, WhileAlive(this, onLinked), ForwardTo(this, _link.onError));
}

void PlayFabManager::SignOut() {
    // This alone closes uploads. _isMerged may stay true, since the next successful login clears
    // it before its callback runs.
    isSignin = false;
    PlayFabId.clear();
    Client().ForgetCredentials();
}

void PlayFabManager::UpdateDisplayName(const std::string& name, Backend::OnName successCallback,
                                       Backend::OnError errorCallback) {
    _displayName = {std::move(successCallback), std::move(errorCallback)};
    Client().UpdateDisplayName(name, ForwardTo(this, _displayName.onSuccess),
                               ForwardTo(this, _displayName.onError));
}

void PlayFabManager::UpdateUserData(const BackendRecords& data, Backend::OnDone resultCallback,
                                    Backend::OnError errorCallback) {
    _userData = {std::move(resultCallback), std::move(errorCallback)};
    const Backend::OnError onError = ForwardTo(this, _userData.onError);
    if (MayUpload()) return Client().UpdateUserData(data, ForwardTo(this, _userData.onSuccess), onError);
    // Posted rather than called, so that the error does not come back inside the caller's own
    // call. It goes to the pair stored by the time it runs.
    World::Current().Post([onError] { onError({BackendError::kNotSignedIn, "no account is loaded"}); });
}

void PlayFabManager::ExecuteCloudScript(const std::string& funcName, Backend::OnResult resultCallback,
                                        Backend::OnError errorCallback, bool playStream,
                                        const std::vector<std::string>& args) {
    // The callbacks are passed on without WhileAlive, so a caller that captures an object must
    // guard its lifetime itself.
    if (isSignin)
        Client().ExecuteScript(funcName, args, playStream, std::move(resultCallback),
                               std::move(errorCallback));
}

}  // namespace gh
