/*
 * Fills the two pages of a popup that asks the player to stay: what giving up would lose, and a
 * prize that winning would earn. Both take the red jewels destroyed so far from StagePopup, ask
 * the stage reward rules for the content, and turn _continueInfoGroup to their page only when
 * there is some. On false the page last shown stays as it was, so the caller can try the other.
 */
#include "play/popups/widgets/give_up_popup.h"

#include "core/game/design_data.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "play/hud/level_skins.h"
#include "play/popups/rules/stage_rewards.h"

namespace gh {
namespace {

const Sprite& IconOf(ContinueType type) {
    return DesignData::Instance().ContinueInfoSprite.at(ToInt(type));
}

}  // namespace

void GiveUpPopup::InfoStruct::Declare(Declaration<InfoStruct>& d) {
    d.Field("InfoImage", &InfoStruct::InfoImage);
    d.Field("InfoText", &InfoStruct::InfoText);
}

void GiveUpPopup::Declare(Declaration<GiveUpPopup>& d) {
    // StagePopup has no fields of its own to declare, so the base named here is UIScreen.
    d.Base<UIScreen>();
    d.Field("_levelBackground", &GiveUpPopup::_levelBackground);
    d.Field("_continueInfoGroup", &GiveUpPopup::_continueInfoGroup);
    d.Field("_continueInfoList", &GiveUpPopup::_continueInfoList);
    d.Field("_infoList", &GiveUpPopup::_infoList);
    d.Field("_winningStreakBox", &GiveUpPopup::_winningStreakBox);
    d.Field("_itemImage", &GiveUpPopup::_itemImage);
    d.Field("_rewardImage", &GiveUpPopup::_rewardImage);
    d.Field("_rewardText", &GiveUpPopup::_rewardText);
}

void GiveUpPopup::ShowLevelBackground() {
    // LoopStageNum is also the number by which QelStageManager::OnStarted picks the stage.
    ShowOnly(_levelBackground, StageLevel(GameManager::Instance().LoopStageNum()));
}

bool GiveUpPopup::ShowLossList() {
    const std::vector<ContinueInfo> losses = LossList(RedBlocksDestroyed());
    if (losses.empty()) return false;

    ShowOnly(_continueInfoGroup, 0);
    // Goes over the rows, not the losses, so that rows left from an earlier showing are switched
    // off. _infoList runs parallel to _continueInfoList and needs an entry for each row used.
    for (std::size_t i = 0; i < _continueInfoList.size(); ++i) {
        _continueInfoList[i]->SetActive(i < losses.size());
        if (i >= losses.size()) continue;
        const auto [type, num] = losses[i];
        const bool isStreak = type == ContinueType::WinningStreak;
        const InfoStruct& row = _infoList.at(i);
        // For a streak, num picks the box picture and the text is hidden. A streak of 3 and then
        // 100 gold give box 3 alone, the gold icon with "X100", and no third row.
        row.InfoImage->sprite = isStreak ? _winningStreakBox.at(num) : IconOf(type);
        row.InfoText->GetNode().SetActive(!isStreak);
        row.InfoText->SetText(TimesText(num));
    }
    return true;
}

bool GiveUpPopup::ShowRewardWithinReach() {
    const std::optional<RewardInReach> prize = RewardWithinReach(RedBlocksDestroyed());
    if (!prize) return false;

    ShowOnly(_continueInfoGroup, 1);
    PlayerInfo& player = PlayerInfo::Instance();
    _itemImage->sprite = IconOf(prize->event);
    _rewardImage->sprite = player.GetItemIcon(player.GetItemIconID(prize->reward.RewardId));
    _rewardText->SetText(TimesText(prize->reward.RewardValue));
    return true;
}

}  // namespace gh
