#pragma once

#include <vector>

#include "meta/events/event_popup.h"

namespace gh {

class Image;
class RankLine;
class RankScroll;
class RewardGroup;

// The weekly ranking as it was last loaded, with the prizes of each tier of places.
class PopupRank final : public EventPopup {
public:
    static void Declare(Declaration<PopupRank>& d);

    void SetExtraValue(int /*extra1*/, int /*extra2*/) override { Fill(); }
    // Toward the better tiers.
    void OnClickBtnNextReward();
    void OnClickBtnBeforeReward();
    void OnClickBtnHelp();

private:
    void OnShown() override;
    void OnStep() override;
    std::optional<std::int64_t> Deadline() const override;
    void Fill();
    void ShowTier(int index);
    // The pictures and amounts of the tier shown.
    void SetRankRewardImage();

    Ref<RankLine> _myRank;
    Ref<RankScroll> _rankScroll;
    Ref<Node> _goNobody;
    Ref<Image> _rankingGiftBoxImage;
    Ref<Text> _myRewardBtnText;
    Ref<Node> _leftRewardShowBtn;
    Ref<Node> _rightRewardShowBtn;
    std::vector<Ref<RewardGroup>> _rankRewardIcon;

    bool _hasBanner = false;
    int _rankRewardIndex = -1;  // the tier shown
    int _myRankIndex = -1;      // the player's own; -1 while unranked
};

}  // namespace gh
