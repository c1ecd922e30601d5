#pragma once

#include <string>
#include <vector>

#include "core/objects/manager.h"
#include "platform/outside/backend.h"

namespace gh {

// The game's gateway to its backend. Each kind of operation keeps one pair of callbacks, which the next call
// of that kind replaces: an answer goes to whichever pair is there when it arrives.
class PlayFabManager final : public Manager<PlayFabManager> {
public:
    enum class LoginType { None, Google, GooglePlayGamesService, GameCenter, Guest };

    // An empty code gets no answer from these three.
    void SignInGoogle(const std::string& authCode, bool createAccount, Backend::OnLogin resultCallback,
                      Backend::OnError errorCallback);
    void SignInGooglePlayGamesService(const std::string& authCode, Backend::OnLogin resultCallback,
                                      Backend::OnError errorCallback);
    void LinkGooglePlayGamesService(const std::string& authCode, Backend::OnDone resultCallback = {},
                                    Backend::OnError errorCallback = {});
    void SignOut();

    // Until the account's cloud records are in the profile, an upload would overwrite them with another's.
    void AllowUploads() { _isMerged = true; }
    bool MayUpload() const { return isSignin && _isMerged; }

    void UpdateDisplayName(const std::string& name, Backend::OnName successCallback,
                           Backend::OnError errorCallback);
    // Fails unless MayUpload.
    void UpdateUserData(const BackendRecords& data, Backend::OnDone resultCallback = {},
                        Backend::OnError errorCallback = {});
    // While signed out it sends nothing and no answer comes. Each call keeps its own callbacks.
    void ExecuteCloudScript(const std::string& funcName, Backend::OnResult resultCallback,
                            Backend::OnError errorCallback, bool playStream,
                            const std::vector<std::string>& args);

    bool isSignin = false;
    std::string PlayFabId;
    LoginType LastLogin = LoginType::None;

private:
    template <class OnSuccess>
    struct Pair {
        OnSuccess onSuccess;
        Backend::OnError onError;
    };

    void OnCreated() override { KeepAsOnlyInstance(); }
    void SignIn(const LoginRequest& request, LoginType type, Pair<Backend::OnLogin> callbacks);

    Pair<Backend::OnLogin> _signIn;
    Pair<Backend::OnDone> _link;
    Pair<Backend::OnName> _displayName;
    Pair<Backend::OnDone> _userData;
    bool _isMerged = false;
};

}  // namespace gh
