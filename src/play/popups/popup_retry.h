#pragma once

#include <span>

#include "engine/resources/sprites/sprite.h"
#include "play/popups/widgets/streak_popup.h"

namespace gh {

class BoostItemButton;
class RewardGroup;
struct MissionInfo;

// Stands before every attempt: the goals, the boosters and the streak. extra1 is the mode; extra2 is 1 when
// the result popup opened it, over a play scene that has no stage any more.
class PopupRetry final : public StreakPopup {
public:
    // Opening it to retry is what counts the attempt as lost.
    static constexpr int kRetry = 0;
    static constexpr int kStart = 1;
    static constexpr int kFromResult = 1;

    static void Declare(Declaration<PopupRetry>& d);
    void SetExtraValue(int extra1, int extra2) override;
    bool Backkey() override;

    void SetBoostNum(int index, int num, bool isCick);
    // Whether the booster tutorial shows, and the way to end it.
    bool IsHint() const;
    void OnClickBackgroundImage();

private:
    struct MissionUI {
        static void Declare(Declaration<MissionUI>& d);
        Ref<Node> slot;
        Ref<Image> missionImage;
        Ref<Text> missionNumText;
        Ref<Node> missionCheckImage, missionFailImage;
    };

    // Gives the recommended booster.
    int InitStart(int level);
    void InitRetry();
    // Gives the streak that the gauge runs down from.
    static int CountLoss();
    void StartTutorial();
    // With their counts, or with `isMet`, as met or failed.
    void ShowMissions(std::span<const MissionInfo> missions, const std::vector<bool>& isMet = {});
    void ShowRewards(int level);

    void OnClickMainButton() override;
    void OnClickExitButton();
    void OnClickHelpButton();

    std::vector<MissionUI> _missionUI;
    std::vector<Ref<BoostItemButton>> _boostUI;
    std::vector<Ref<Node>> _mainText, _buttonText, _missionBackground;  // by mode
    Ref<Node> _helpButton, _mascot, _goTutorial, _goBoost, _tLevelFail;
    AudioClip _soundFail;

    Ref<Node> _rewardGroup, _rewardInfoBackground;
    Ref<Image> _rewardTagImage;
    std::vector<Sprite> _rewardTagSprite;  // hard, very hard
    Ref<Text> _rewardText, _rewardMulNumText, _rewardGoldNumText;
    std::vector<Ref<RewardGroup>> _rewardButton;
    std::vector<Sprite> _rewardIcon;  // medal, block-break point, key, star

    int _extraValue = kStart;
    int _extra2Value = 0;
};

}  // namespace gh
