#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/leaderboard_data.h"
#include "core/objects/manager.h"
#include "core/tables/design_tables.h"
#include "core/tables/tuning.h"
#include "platform/outside/reports.h"

namespace gh {

// What the whole game shares for one run and does not save.
class GameManager : public Manager<GameManager>, public DesignTables {
public:
    using LeaderboardData = gh::LeaderboardData;
    using RankData = gh::RankData;
    using MyRankData = gh::MyRankData;

    // --- The game clock: the server's while that is connected and has given a time, else the device's.

    int UnixTime() const;
    // Zero and less are no time, and are ignored.
    void SetUnixTime(int serverTime);

    // --- Language

    // The locale text, the device's unless one was set. Setting it chooses the interface language.
    const std::string& myLanguage();
    void SetMyLanguage(std::string_view locale);
    bool IsKor() const;

    // --- Design data. While a tuning asset is missing, its defaults stand in.

    const GameSettings& GameSetting();
    const LevelDesignSetting& LevelDesignSettings();
    RaceEventData GetCurrentRaceEventData();

    // The index of the stage to play, and of the one just played. Past the last stage the loop table
    // chooses; without one the stages begin again, and do not count as a loop.
    int LoopStageNum();
    int LoopPreviouseStageNum();
    // How many times the loop has been entered, and while that is not 0, the slot in it.
    int LoopNum();
    int LoopIndex();

    // --- Outside services

    void LogEvent(std::string_view eventName, const EventParameters& parameters = {});
    // The tokens are in core/constants/deployment.h.
    void AdjustLogEvent(std::string_view eventToken);
    void AdjustRevenueEvent(std::string_view eventToken, double revenue, std::string_view currency,
                            std::string_view transactionId);
    void ShowTarnwick();

    // --- Start-up

    bool IsInitializeApplication = false;
    bool IsTitleLoadFinish = false;
    bool IsMainLoadFinish = false;
    bool IsAdmobInitialize = false;
    bool IsForceUpdateRequire = false;
    bool IsTwkPortalShow = false;
    // Run once, when the loading popup closes.
    std::function<void()> OnEndLoadingListener;

    // --- Purchases and rewards

    bool IsInappInitialized = false;
    bool IsInappPopupAble = false;
    // A purchase was granted while its popup could not be shown.
    bool IsInappRestored = false;
    bool ShowShopBanner = false;
    // By store product id.
    std::map<std::string, std::function<void()>, std::less<>> purchaseCallback;
    // Already credited, and waiting to be shown: by the reward panel, and by the purchase popup before it.
    std::queue<std::vector<RewardInfo>> Rewards;
    std::queue<std::vector<RewardInfo>> TempRewards;

    // --- The account

    bool IsLoginSuccess = false;
    bool IsPlayfabSignIn = false;
    // A deletion of the account is pending.
    bool IsAccountRedrawal = false;
    int AccountExpireTime = 0;
    int AccountDeleteRegistTime = 0;
    std::string PlayfabID;      // the display name as shown
    std::string PlayFabId;      // the display name as the backend holds it
    std::string FullPlayFabId;  // the backend's player id
    bool IsDefaultNickName = false;
    bool IsNickNameRetry = false;
    bool IsNickNameChangeSucess = false;
    int NickNameErrorCode = 0;
    std::function<void()> OnChangedNickName;
    LeaderboardData _LeaderboardData;

    // --- The house

    bool IsTutorial = false;
    int TutorialStep = 0;
    bool IsRoomCompleteScenario = false;
    bool IsRoomCompleteAnimation = false;
    bool IsRoomCompleteReward = false;
    bool IsRoomCompleteCareer = false;
    bool IsRoomFirstOpen = false;

    // --- The stage being played

    int InGameStageNum = 0;
    int StageNum = 0;  // of the level test
    int StageWinningStreakNum = 0;
    int MoveMoreNum = 0;
    // By BOOST_TYPE: chosen for the next start, and whether that uses up an owned one.
    std::array<bool, 3> StageBoostItem{};
    std::array<bool, 3> ReduceBoostItem{};
    int LoadingHintImageIndex = -1;
    std::function<void()> ItemRefresh;

private:
    void OnCreated() override { KeepAsOnlyInstance(); }

    // How far a stage index lies into the loop; none before it and when there is no loop.
    std::optional<int> LoopOffset(int stageIndex);
    int StageToPlay(int stageIndex);

    int _serverTime = 0;
    double _startTime = 0;
    std::string _myLanguage;
    std::optional<GameSettings> _gameSettings;
    std::optional<LevelDesignSetting> _levelDesignSettings;
};

}  // namespace gh
