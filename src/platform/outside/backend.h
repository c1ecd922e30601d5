#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace gh {

using BackendRecords = std::map<std::string, std::string>;

struct BackendError {
    // The client's own codes; the backend's begin at 1000.
    static constexpr int kNoConnection = 2;
    static constexpr int kBadAnswer = 3;
    static constexpr int kNotSignedIn = 4;

    int code = 0;
    std::string message;

    // The backend itself said no.
    bool IsRefusal() const { return code >= 1000; }
};

struct LoginRequest {
    enum class Kind { Web, GamesService };

    Kind kind = Kind::GamesService;
    std::string authCode;
    bool createAccount = false;
};

// A login always brings the account, the title data and the player's records.
struct LoginResult {
    // Letters and digits only: it names the player's save file.
    std::string playerId;
    std::string displayName;
    BackendRecords titleData;
    BackendRecords userData;
};

// The client of the game backend. Each call ends, in a later frame and in the order of calling, with
// exactly one of its two callbacks, either of which may be empty.
class Backend {
public:
    using OnDone = std::function<void()>;
    using OnLogin = std::function<void(const LoginResult&)>;
    using OnName = std::function<void(const std::string& displayName)>;
    using OnResult = std::function<void(const nlohmann::json& functionResult)>;
    using OnError = std::function<void(const BackendError&)>;

    virtual ~Backend() = default;

    virtual void Login(const LoginRequest& request, OnLogin onLogin, OnError onError) = 0;
    virtual void ForgetCredentials() = 0;
    // Moves the account from any player that it is linked to.
    virtual void LinkGamesService(const std::string& authCode, OnDone onDone, OnError onError) = 0;
    virtual void UnlinkDevice(OnDone onDone, OnError onError) = 0;
    virtual void UpdateDisplayName(const std::string& name, OnName onName, OnError onError) = 0;
    virtual void UpdateUserData(const BackendRecords& records, OnDone onDone, OnError onError) = 0;
    virtual void UpdateStatistic(const std::string& name, int value, int version, OnDone onDone,
                                 OnError onError) = 0;
    virtual void ExecuteScript(const std::string& function, const nlohmann::json& parameter,
                               bool generatesEvent, OnResult onResult, OnError onError) = 0;
};

}  // namespace gh
