/*
 * Sends the weekly ranking's requests to the backend: loading the board through a script,
 * submitting a score as a statistic, and changing the player's name. A request raises IsLoading,
 * or sets it from the submit check, and its answer goes through ToListener to a method of the
 * listener. A submit first looks at the time left. Once the week has ended it turns into a load,
 * since the score belongs to a board that is over.
 */
#include "services/ranking/qel_playfab_manager.h"

#include <nlohmann/json.hpp>

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "engine/base/numbers.h"
#include "services/account/playfab_manager.h"
#include "services/time_manager.h"

namespace gh {
namespace {

constexpr int kRowCount = 100;
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
// 10080 minutes times 60, so 604800 seconds.
constexpr int kWeek = QelPlayfabManager::_timeWeight * kMinute;

}  // namespace

template <class... Args>
auto QelPlayfabManager::ToListener(void (PlayFabListener::*answer)(Args...)) {
    // The listener is looked up when the answer arrives, so one installed by Init in the meantime
    // receives it.
    return WhileAlive(this, [this, answer](Args... args) { (*_listener.*answer)(args...); });
}

void QelPlayfabManager::LoadLeaderBoard() {
    IsLoading = true;
    StartRoutine(NameThenLoad());
}

Routine QelPlayfabManager::NameThenLoad() {
    const GameManager& game = GameManager::Instance();
    if (!game.IsNickNameChangeSucess && !game.FullPlayFabId.empty()) {
        // Lowered before the request goes out: a flag left over from an earlier update would end
        // the wait below at once.
        IsEndUpdateNickName = false;
        PlayFabManager::Instance().UpdateDisplayName(
            game.FullPlayFabId, ToListener(&PlayFabListener::OnChangeNickNameWOLoadingSucess),
            ToListener(&PlayFabListener::OnChangeNickNameWOLoadingFailed));
        co_await Until([this] { return IsEndUpdateNickName; });
    }
    // The wait ends on the end flag alone, so the board is loaded whether or not the name was
    // accepted.
    RunScript(&PlayFabListener::LoadLeaderboardSuccess);
}

void QelPlayfabManager::LoadLeaderboardWithLogin() {
    IsLoading = true;
    RunScript(&PlayFabListener::LoadLeaderboardSuccessWithLogin);
}

void QelPlayfabManager::RunScript(void (PlayFabListener::*onResult)(const nlohmann::json&)) {
    const nlohmann::json parameter{{"leaderboardId", _leaderboardName},
                                   {"leaderboardCnt", kRowCount},
                                   {"leaderboardVersion", PlayerInfo::Instance().WeeklyRankVersion()}};
    World::Current().Service<Backend>().ExecuteScript("LoadLeaderBoard", parameter, true,
                                                      ToListener(onResult),
                                                      ToListener(&PlayFabListener::OnGetMyLeaderboardFailed));
}

bool QelPlayfabManager::IsPossibleSubmit(int score, bool isSubmitZero) {
    // A zero score passes only when asked for. NextReset is tested for being present, not for its
    // value.
    return (score != 0 || isSubmitZero) && PlayFabManager::Instance().MayUpload() &&
           TimeManager::Instance().IsConnected() && GameManager::Instance()._LeaderboardData.NextReset;
}

void QelPlayfabManager::SubmitLeaderboard(int score, bool isSubmitZero) {
    // A refused submit also lowers IsLoading.
    IsLoading = IsPossibleSubmit(score, isSubmitZero);
    if (!IsLoading) return;

    _score = score;
    const int remain = GetRemainResetTime();
    if (remain < 0) {
        // That was the week before last's, and must not be paid again if the load fails.
        GameManager::Instance()._LeaderboardData.PreviousRank = -1;
        LoadLeaderBoard();
        PlayerInfo::Instance().SetWeeklyRankScore(0);
        PlayerInfo::Instance().SetIsRankReset(true);
        return;
    }
    // With a score of 50 and 10800 seconds left the value is 50 * 10080 + 180 = 504180; an hour
    // later it would be 504120. The product is taken in 64 bits because a score above 213044
    // overflows an int.
    World::Current().Service<Backend>().UpdateStatistic(
        _leaderboardName, Saturate(std::int64_t{score} * _timeWeight + remain / kMinute), LeaderboardVersion,
        ToListener(&PlayFabListener::SubmitLeaderboardSuccess),
        ToListener(&PlayFabListener::SubmitLeaderboardFailed));
}

int QelPlayfabManager::GetRemainResetTime() {
    const GameManager& game = GameManager::Instance();
    const std::optional<std::int64_t> reset = game._LeaderboardData.NextReset;
    if (!TimeManager::Instance().IsConnected() || !reset) return 0;
    // The reset is cut down to the whole hour: 7300 counts as 7200, so at 7250 the result is
    // already -50.
    const std::int64_t remain = *reset / kHour * kHour - game.UnixTime();
    return remain > kWeek ? 0 : Saturate(remain);
}

void QelPlayfabManager::ChangeNickName(const std::string& name) {
    // PopupNickname waits for this flag to fall, so it has to be up before this call returns.
    IsLoading = true;
    PlayFabManager::Instance().UpdateDisplayName(name, ToListener(&PlayFabListener::OnChangeNickNameSuccess),
                                                 ToListener(&PlayFabListener::OnChangeNickNameFailed));
}

}  // namespace gh
