/*
 * Shows one reward as a picture with either an amount or a duration. SetReward looks the item up
 * in PlayerInfo, chooses between the two forms and keeps the id, which ShowBoxInfo later passes to
 * the tooltip panel.
 */
#include "core/ui/rewards/reward_icon.h"

#include "core/profile/player_info.h"
#include "core/ui/rewards/reward_box_info_panel.h"
#include "core/ui/widgets/time_text.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"

namespace gh {

void RewardIcon::Declare(Declaration<RewardIcon>& d) {
    d.Optional("_boxInfoPanel", &RewardIcon::_boxInfoPanel);
    d.Field("_imgIcon", &RewardIcon::_imgIcon);
    d.Field("_goTimeBg", &RewardIcon::_goTimeBg);
    d.Field("_txtTime", &RewardIcon::_txtTime);
    d.Field("_goNumBg", &RewardIcon::_goNumBg);
    d.Field("_txtNum", &RewardIcon::_txtNum);
    d.Handler("ShowBoxInfo", &RewardIcon::ShowBoxInfo);
}
GH_COMPONENT(RewardIcon);

void RewardIcon::SetReward(const RewardInfo& reward) {
    // An id of -1 stands for no reward: the node is hidden, and the stored id and value keep their
    // last contents.
    GetNode().SetActive(reward.RewardId != -1);
    if (reward.RewardId == -1) return;
    RewardId = reward.RewardId;
    RewardValue = reward.RewardValue;

    PlayerInfo& items = PlayerInfo::Instance();
    _imgIcon->sprite = items.GetItemIcon(items.GetItemIconID(RewardId));
    // Without a sprite, as before the pictures have been fetched, an image would be a white square.
    _imgIcon->color.a = _imgIcon->sprite ? 1 : 0;
    // Only a bundle has contents to list, so only its picture is a raycast target.
    _imgIcon->raycastTarget = PlayerInfo::IsBundleItem(RewardId);
    // For a timed item the duration is shown and RewardValue is stored but not written out.
    if (const int time = items.GetItemTime(RewardId); time > 0) {
        SetTimeReward(time);
    } else {
        SetNumericReward(RewardValue);
    }
}

// Switches the other form's background off as well, since the same icon may have shown a timed
// reward before.
void RewardIcon::SetNumericReward(int rewardValue) {
    _goTimeBg->SetActive(false);
    _goNumBg->SetActive(true);
    _txtNum->SetText(std::to_string(rewardValue));
}

void RewardIcon::SetTimeReward(int time) {
    _goNumBg->SetActive(false);
    _goTimeBg->SetActive(true);
    _txtTime->SetText(DurationText(time));
}

// Takes effect until the next SetReward with a real item, which turns one background on again, so
// call it after that.
void RewardIcon::SetIconOnly() {
    _goNumBg->SetActive(false);
    _goTimeBg->SetActive(false);
}

void RewardIcon::ShowBoxInfo() {
    // The panel is optional in the template; an icon without one does nothing here.
    if (_boxInfoPanel) _boxInfoPanel->ShowReward(RewardId, GetNode().WorldPosition(), GetNode().Size());
}

}  // namespace gh
