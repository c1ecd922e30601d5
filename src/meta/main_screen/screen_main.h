#pragma once

#include <string_view>
#include <vector>

#include "core/tables/reward_info.h"
#include "core/ui/screens/ui_screen.h"
#include "engine/base/geometry.h"
#include "home/room/housing.h"

namespace gh {

class Animator;
class BlockBreakMissionIcon;
class GoldEffect;
class GoldPassIcon;
class Image;
class RaceEventButton;
class RewardPanel;
class SafeboxButton;
class StarEffect;
class Text;

// The home screen: the room, the counters and a button for everything else. Each visit starts the events
// whose turn has come (events.cpp) and then counts in what was earned since the last (arrival.cpp).
class ScreenMain final : public UIScreen, public HousingOwner {
public:
    static void Declare(Declaration<ScreenMain>& d);

    // Queues the rewards for the reward panel. `isAddReward` credits them first.
    void SetReward(const std::vector<RewardInfo>& rewards, bool isAddReward) override;
    void SetReward(const RewardInfo& reward, bool isAddReward);
    // While the arrival sequence runs, or a room is about to open.
    bool IsBlockTouch() const;

    void HideHousingEdit(bool isInappPopupAble) override;
    void RefreshStarShopBtn() override;
    void SetBlockTouch(bool isBlocked) override;
    bool Backkey() override;

private:
    void OnShown() override;
    void OnStarted() override;
    void OnStep() override;
    void OnDestroyed() override;
    // The arrival or the reward panel has the screen.
    bool IsPresenting() const;

    // --- Buttons
    void Open(std::string_view popupName, int extra1 = 0);
    void StartGame() { Open("PopupRetry", 1); }
    void ShowSetting() { Open("PopupSetting"); }
    void ShowShop() { Open("PopupShop"); }
    void ShowStarShop() { Open("PopupStarShop"); }
    void ShowStarHelp();
    void ShowCareerPopup() { Open("PopupCareer"); }
    void ShowBlockBreakPopup() { Open("PopupBlockBreak"); }
    void ShowGoldPassPopup() { Open("PopupGoldpass"); }
    void ShowCheerUpPackage() { Open("PopupCheerUpPackage"); }
    void ShowTimePackage() { Open("PopupTimePackage"); }
    void ShowSafebox() { Open("PopupSafebox"); }
    void ShowTarnwick();
    void RefreshPlayButton();
    void StepNudges();
    void ResetNudgeTime();

    // --- The house
    void BtnShowHousingEdit();
    void ShowHousingEdit();
    void SetEditMode(bool isEditing);
    Routine OpenRoomRoutine();

    // --- events.cpp
    void StartEvents();
    void RefreshRace();
    void RefreshPackages();
    // True when the race was over: its prize, if any, is paid and the race forgotten.
    bool SetFinishRaceEvent();
    void ShowRacePopup();

    // --- ranking.cpp
    void ShowRankPopup();
    Routine LeaderboardRoutine();
    void SetRankReward();

    // --- arrival.cpp
    Routine Effect();
    Routine GetGold();
    Routine CountInEventPoints();
    void OpenAnnouncements();

    Ref<Node> _mainUI;
    Ref<Node> _housingUI;
    Ref<Node> _goTouchBlock;
    Ref<Text> _stageNumText;
    Ref<Image> _btnPlay;
    Ref<Text> _txtPlay;
    std::vector<Color> _playOutlines;  // by difficulty
    Ref<Animator> _animator;
    Ref<RewardPanel> _rewardPanel;
    Ref<Housing> _housing;
    Ref<StarEffect> _eftStar;
    std::vector<Ref<GoldEffect>> _eftGold;
    Ref<Text> _txtGoldNum;

    Ref<BlockBreakMissionIcon> _btnBlockBreakMission;
    Ref<GoldPassIcon> _btnGoldPass;
    Ref<RaceEventButton> _btnRaceEvent;
    Ref<SafeboxButton> _btnSafebox;
    Ref<Node> _btnCheerUpPackage;
    Ref<Node> _btnTimePackage;
    Ref<Node> _goTwkPortal;
    Ref<Node> _btnStarShop;
    Ref<Node> _goNudgeStart;
    Ref<Node> _goNudgeHousing;

    AudioClip _soundContentIconCreate;
    AudioClip _soundContentIconIn;
    AudioClip _soundEditChange;

    // What this visit has to announce.
    bool _isBlockbreakStarted = false;
    bool _isGoldpassStarted = false;
    bool _isRaceEventStarted = false;
    bool _isCheerUpPackageEnabled = false;
    bool _isGoldPassRankUp = false;
    bool _isRaceEventFinish = false;

    float _nudgeTime = 0;
};

}  // namespace gh
