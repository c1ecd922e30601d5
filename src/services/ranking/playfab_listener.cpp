/*
 * Takes the backend's answers on rankings, scores and nicknames and spreads them over GameManager,
 * PlayerInfo and QelPlayfabManager. Handlers for requests with a loading state end by clearing
 * IsLoading, on success and failure alike, so that nothing waits forever. A ranking reply is first
 * read and corrected by the leaderboard reader, and one that cannot be read is treated as a failed
 * request.
 */
#include "services/ranking/playfab_listener.h"

#include "core/constants/constant_data.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/dialogs/popup_alert.h"
#include "core/ui/screens/ui_manager.h"
#include "platform/net/json_reading.h"
#include "platform/outside/backend.h"
#include "services/ranking/leaderboard_reader.h"
#include "services/ranking/qel_playfab_manager.h"

namespace gh {
namespace {

// Both outcomes of a ranking load pass through here, so the popup closes even after an unreadable
// reply.
void EndLoading(bool hasFailed) {
    QelPlayfabManager::Instance().HasLoadFailed = hasFailed;
    QelPlayfabManager::Instance().IsLoading = false;
    UIManager::Instance().ClosePopup("PopupLoading");
}

}  // namespace

void PlayFabListener::LoadLeaderboardSuccess(const nlohmann::json& result) {
    std::optional<LeaderboardData> ranking = ReadLeaderboard(result);
    if (!ranking) return OnGetMyLeaderboardFailed({});

    GameManager& game = GameManager::Instance();
    // Done before the ranking is stored, so GameManager receives the corrected rows.
    PlaceOwnRow(*ranking, game.PlayfabID);
    game._LeaderboardData = *ranking;
    QelPlayfabManager::Instance().LeaderboardVersion = ranking->Version;

    // Two requests that were under way together both report the same new week, and it must pay once.
    PlayerInfo& player = PlayerInfo::Instance();
    // With 6 stored and a reset reply for 7, the first reply stores 7 and clears the score; the
    // second finds 7 equal to 7 and skips the block.
    if (ranking->isReset && ranking->Version != player.WeeklyRankVersion()) {
        // A previous rank of -1 raises no reset flag, but the version and score still move on to
        // the new week.
        if (ranking->PreviousRank != -1) player.SetIsRankReset(true);
        player.SetWeeklyRankVersion(ranking->Version);
        player.SetWeeklyRankScore(0);
    }
    EndLoading(/*hasFailed=*/false);
}

void PlayFabListener::LoadLeaderboardSuccessWithLogin(const nlohmann::json& result) {
    // The account fields below are read from the raw reply, so they are taken over even when its
    // ranking part was rejected.
    LoadLeaderboardSuccess(result);

    GameManager& game = GameManager::Instance();
    game.IsAccountRedrawal = JsonBool(result, "isDelete").value_or(false);
    game.AccountExpireTime = JsonInt(result, "accountExpireTime").value_or(0);
    game.AccountDeleteRegistTime = JsonInt(result, "registTime").value_or(0);
    // Before the main load has finished only the flags are set, and no scene change is made from
    // here.
    if (game.IsAccountRedrawal && game.IsMainLoadFinish)
        UIManager::Instance().ChangeScene(ConstantData::SCENE_TITLE);
}

void PlayFabListener::OnGetMyLeaderboardFailed(const BackendError&) {
    DebugLog("PlayFabListener", "Get my leaderboards failed");
    EndLoading(/*hasFailed=*/true);
}

void PlayFabListener::SubmitLeaderboardSuccess() {
    PlayerInfo::Instance().SetWeeklyRankScore(QelPlayfabManager::Instance().Score());
    PlayerInfo::Instance().CloudSave({.others = true});
    QelPlayfabManager::Instance().IsLoading = false;
}

void PlayFabListener::SubmitLeaderboardFailed(const BackendError&) {
    // The score is kept as on success, but without the cloud save.
    PlayerInfo::Instance().SetWeeklyRankScore(QelPlayfabManager::Instance().Score());
    QelPlayfabManager::Instance().IsLoading = false;
}

void PlayFabListener::OnChangeNickNameSuccess(const std::string& displayName) {
    GameManager::Instance().PlayfabID = displayName;
    // Or the next ranking load would put the default name back.
    GameManager::Instance().IsNickNameChangeSucess = true;
    QelPlayfabManager::Instance().IsLoading = false;
    QelPlayfabManager::Instance().IsSuccessUpdateNickName = true;
}

void PlayFabListener::OnChangeNickNameFailed(const BackendError& error) {
    // The code is stored for refusals and network errors alike; only the popup tells the two
    // apart.
    GameManager::Instance().NickNameErrorCode = error.code;
    QelPlayfabManager::Instance().IsLoading = false;
    QelPlayfabManager::Instance().IsSuccessUpdateNickName = false;
    PopupAlert::Show(error.IsRefusal() ? PopupAlert::PopupType::NickNameChangeFailExist
                                       : PopupAlert::PopupType::NetworkError);
}

void PlayFabListener::OnChangeNickNameWOLoadingSucess(const std::string& displayName) {
    GameManager::Instance().PlayfabID = displayName;
    GameManager::Instance().IsNickNameChangeSucess = true;
    QelPlayfabManager::Instance().IsEndUpdateNickName = true;
}

// Fails without a popup. IsEndUpdateNickName goes up on both outcomes, so it says that the request
// has ended, not that the name was accepted.
void PlayFabListener::OnChangeNickNameWOLoadingFailed(const BackendError&) {
    QelPlayfabManager::Instance().IsEndUpdateNickName = true;
}

}  // namespace gh
