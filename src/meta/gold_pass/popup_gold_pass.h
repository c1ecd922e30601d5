#pragma once

#include <vector>

#include "core/tables/reward_info.h"
#include "engine/template/template.h"
#include "meta/events/event_popup.h"

namespace gh {

class Button;
class GoldpassScroll;
class Image;
class RewardIcon;

// The season: its key gauge, which turns keys into tiers, the list of tiers, and the offer of the pass.
class PopupGoldPass final : public EventPopup {
public:
    static void Declare(Declaration<PopupGoldPass>& d);

    // With extra1 1 it opens on the offer, and closes with it.
    void SetExtraValue(int extra1, int extra2) override;
    bool Backkey() override;

    void ShowBuyPopup();
    void CloseBuyPopup();
    void PurchaseGoldPass();
    void ShowHelp();
    void ShowRefundDetails();

    // Lets rewards that have been credited rise from a world position, one after another.
    void ShowRewards(Vec2 position, std::vector<RewardInfo> rewards);

private:
    void OnShown() override;
    void OnStep() override;
    std::optional<std::int64_t> Deadline() const override;

    void ResetActiveButton();
    void ShowGage(int tier, int keys, float fill);
    void ShowStoredGage();
    Routine ShowGageIncreace();
    Routine FlyRewards(Vec2 position, std::vector<RewardInfo> rewards);
    RewardIcon& GetRewardIcon();

    Ref<Node> _goBuyPopup;
    Ref<Node> _goBtnRefundRetail;
    Ref<Button> _btnBuy;
    Ref<Text> _txtPrice;
    Ref<Text> _txtTimeBuyPopup;
    Ref<Text> _txtCurrentIndex;
    Ref<Text> _txtGage;
    Ref<Image> _imgGage;
    Ref<Node> _btnActive;
    Ref<Node> _btnActiveFinish;
    Ref<GoldpassScroll> _scroll;
    Ref<Node> _goBlock;
    Ref<Node> _goReward;
    Template _rewardIcon;
    AudioClip _soundLevelUp;
    AudioClip _soundGageUp;

    bool _isBuyMode = false;
    bool _isPassEnabled = false;
    std::vector<Ref<RewardIcon>> _rewardIconList;
};

}  // namespace gh
