#pragma once

#include <memory>
#include <string>

#include "core/objects/manager.h"
#include "services/ranking/playfab_listener.h"

namespace gh {

// The client of the weekly ranking. What it loads is in GameManager::_LeaderboardData.
class QelPlayfabManager final : public Manager<QelPlayfabManager> {
public:
    static constexpr char _leaderboardName[] = "WeeklyRank";
    // A submitted value is the score times this, plus the minutes left: of equal scores the earlier leads.
    static constexpr int _timeWeight = 7 * 24 * 60;

    void Init(std::unique_ptr<PlayFabListener> listener) { _listener = std::move(listener); }

    // A player who has no name yet is first given the default one.
    void LoadLeaderBoard();
    // Also learns whether a deletion of the account is pending.
    void LoadLeaderboardWithLogin();
    // `score` is the week's total. Once the week is over it is dropped, and the ranking is loaded instead.
    void SubmitLeaderboard(int score, bool isSubmitZero);
    static bool IsPossibleSubmit(int score, bool isSubmitZero);
    int Score() const { return _score; }

    // Seconds; negative once the reset has passed, and 0 when it is not known.
    static int GetRemainResetTime();
    static bool IsResetLeaderboard() { return GetRemainResetTime() < 0; }

    void ChangeNickName(const std::string& name);

    bool IsLoading = false;
    bool HasLoadFailed = false;  // of the last load that has ended
    int LeaderboardVersion = -1;
    // The default name had to be made, so the player is to be asked for one.
    bool IsFirstLogin = false;
    bool IsSuccessUpdateNickName = false;
    bool IsEndUpdateNickName = false;

private:
    void OnCreated() override { KeepAsOnlyInstance(); }
    Routine NameThenLoad();
    void RunScript(void (PlayFabListener::*onResult)(const nlohmann::json&));
    template <class... Args>
    auto ToListener(void (PlayFabListener::*answer)(Args...));

    std::unique_ptr<PlayFabListener> _listener = std::make_unique<PlayFabListener>();
    int _score = 0;
};

}  // namespace gh
