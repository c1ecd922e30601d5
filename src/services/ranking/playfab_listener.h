#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/base/ref.h"

namespace gh {

struct BackendError;

// Takes the answers to QelPlayfabManager's requests into GameManager and the profile.
class PlayFabListener final : public Object {
public:
    // A result that cannot be read is a failure, and changes nothing.
    void LoadLeaderboardSuccess(const nlohmann::json& result);
    void LoadLeaderboardSuccessWithLogin(const nlohmann::json& result);
    void OnGetMyLeaderboardFailed(const BackendError&);

    void SubmitLeaderboardSuccess();
    void SubmitLeaderboardFailed(const BackendError&);

    void OnChangeNickNameSuccess(const std::string& displayName);
    void OnChangeNickNameFailed(const BackendError& error);
    void OnChangeNickNameWOLoadingSucess(const std::string& displayName);
    void OnChangeNickNameWOLoadingFailed(const BackendError&);
};

}  // namespace gh
