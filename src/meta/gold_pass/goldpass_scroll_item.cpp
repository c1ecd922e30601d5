/*
 * Shows one tier as a row and pays out its free and special rewards. The list gives the row its
 * tier with SetIndex, and RefreshIndex then sets what it shows from the profile and the tier
 * table, so a row can pass from one tier to another. While shown, it listens for reward changes in
 * the profile. A claim checks the profile, credits the reward, marks it as taken and plays an
 * effect.
 */
#include "meta/gold_pass/goldpass_scroll_item.h"

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/rewards/reward_icon.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/draw/drawables/image.h"
#include "engine/effects/particle_system.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "meta/events/progress.h"
#include "meta/gold_pass/popup_gold_pass.h"
#include "meta/gold_pass/tiers.h"

namespace gh {
namespace {

// A row whose top lies lower than this in the window is not wholly in view.
constexpr float kLowestRowInView = -370;

}  // namespace

void GoldpassScrollItem::Declare(Declaration<GoldpassScrollItem>& d) {
    d.Field("_goLock", &GoldpassScrollItem::_goLock);
    d.Field("_eftLock", &GoldpassScrollItem::_eftLock);
    d.Field("_eftUnLock", &GoldpassScrollItem::_eftUnLock);
    d.Field("_imgIndexBg", &GoldpassScrollItem::_imgIndexBg);
    d.Field("_sprIndexOrigin", &GoldpassScrollItem::_sprIndexOrigin);
    d.Field("_sprIndexNormal", &GoldpassScrollItem::_sprIndexNormal);
    d.Field("_txtIndex", &GoldpassScrollItem::_txtIndex);
    d.Field("_goLockSpec", &GoldpassScrollItem::_goLockSpec);
    d.Field("_eftLockSpec", &GoldpassScrollItem::_eftLockSpec);
    d.Field("_iconFree", &GoldpassScrollItem::_iconFree);
    d.Field("_btnFreeReward", &GoldpassScrollItem::_btnFreeReward);
    d.Field("_eftGetFreeReward", &GoldpassScrollItem::_eftGetFreeReward);
    d.Field("_iconReceivedFree", &GoldpassScrollItem::_iconReceivedFree);
    d.Field("_iconSpec", &GoldpassScrollItem::_iconSpec);
    d.Field("_btnSpecReward", &GoldpassScrollItem::_btnSpecReward);
    d.Field("_eftGetSpecReward", &GoldpassScrollItem::_eftGetSpecReward);
    d.Field("_iconReceivedSpec", &GoldpassScrollItem::_iconReceivedSpec);
    d.Field("_iconGoldPass", &GoldpassScrollItem::_iconGoldPass);
    d.Field("_soundUnlock", &GoldpassScrollItem::_soundUnlock);
    d.Field("_soundLock", &GoldpassScrollItem::_soundLock);
    d.Field("_soundItemGet", &GoldpassScrollItem::_soundItemGet);
    d.Handler("GetFreeReward", &GoldpassScrollItem::GetFreeReward);
    d.Handler("GetSpecReward", &GoldpassScrollItem::GetSpecReward);
}
GH_COMPONENT(GoldpassScrollItem);

void GoldpassScrollItem::OnShown() {
    PlayerInfo::Instance().OnGoldPassRewardChanged.Add(this,
                                                       [this](int tier) { OnRefreshRewardIndex(tier); });
}

// The handler holds this row's pointer, so it has to come off the profile's event before the row
// goes away.
void GoldpassScrollItem::OnHidden() {
    PlayerInfo::Instance().OnGoldPassRewardChanged.Remove(this);
}

void GoldpassScrollItem::OnRefreshRewardIndex(int index) {
    if (index == _index) RefreshIndex();
}

void GoldpassScrollItem::SetIndex(int index) {
    _index = index;
    // An index below 0 or past the last tier hides the row.
    GetNode().SetActive(index >= 0 && index <= LastGoldPassTier());
    RefreshIndex();
}

void GoldpassScrollItem::RefreshIndex() {
    const PlayerInfo& player = PlayerInfo::Instance();
    const GameManager::GoldPassData tier = GameManager::Instance().GetGoldPassData(_index);
    const bool isFirst = _index == 0;

    // A reused row may still be playing the lock effects of its former tier.
    _eftLock->GetNode().SetActive(false);
    _eftUnLock->GetNode().SetActive(false);
    _txtIndex->GetNode().SetActive(!isFirst);
    _txtIndex->SetText(std::to_string(_index));
    _imgIndexBg->sprite = isFirst ? _sprIndexOrigin : _sprIndexNormal;
    // With tier 3 reached the lock lies on row 4. While the flag is off, _goLock stays as it was,
    // whatever tier the row takes on.
    if (IsLockRefreshAble) _goLock->SetActive(_index - 1 == player.GoldpassDisplayIndex());

    _iconFree->SetReward(tier.FreeReward);
    _iconReceivedFree->SetActive(player.IsGoldPassFreeReward(_index));
    _btnFreeReward->SetActive(IsFreeClaimable());

    // Row 0 shows no special reward; the gold pass icon takes its place.
    _iconSpec->SetReward(isFirst ? RewardInfo{} : tier.SpecReward);
    _iconGoldPass->SetActive(isFirst);
    _iconReceivedSpec->SetActive(player.IsGoldPassEnabled() && player.IsGoldPassSpecReward(_index));
    _btnSpecReward->SetActive(IsSpecClaimable());
    _goLockSpec->SetActive(!player.IsGoldPassEnabled());
}

// Goes by the tier shown, which the popup raises step by step through AdvanceGoldPassTier, so a
// tier opens only once the gauge has got there.
bool GoldpassScrollItem::IsFreeClaimable() const {
    const PlayerInfo& player = PlayerInfo::Instance();
    return _index <= player.GoldpassDisplayIndex() && !player.IsGoldPassFreeReward(_index);
}

bool GoldpassScrollItem::IsSpecClaimable() const {
    const PlayerInfo& player = PlayerInfo::Instance();
    return _index <= player.GoldpassDisplayIndex() && player.IsGoldPassEnabled() &&
           !player.IsGoldPassSpecReward(_index);
}

void GoldpassScrollItem::ShowPurchaseEffect() {
    // With the list at 200 and the row at -600 the sum is -400, below -370, so the row stays
    // silent and changes only at the refresh that ends the sweep.
    if (GetNode().Parent()->AnchoredPosition().y + GetNode().AnchoredPosition().y < kLowestRowInView) return;
    SoundManager::PlaySound(_soundUnlock);
    _goLockSpec->SetActive(false);
    ShowAndPlay(*_eftLockSpec);
}

void GoldpassScrollItem::ShowUnlockEffect() {
    SoundManager::PlaySound(_soundUnlock);
    _goLock->SetActive(false);
    ShowAndPlay(*_eftUnLock);
}

// _goLock is left as it is here; the lock itself comes on with the next RefreshIndex.
void GoldpassScrollItem::ShowLockEffect() {
    SoundManager::PlaySound(_soundLock);
    ShowAndPlay(*_eftLock);
}

void GoldpassScrollItem::GetFreeReward() {
    // Asked again at the click, so a second click after the reward is marked as taken gives
    // nothing.
    if (!IsFreeClaimable()) return;
    Grant(GameManager::Instance().GetGoldPassData(_index).FreeReward, *_iconFree);
    PlayerInfo::Instance().SetGoldPassFreeReward(_index, true);
    ShowAndPlay(*_eftGetFreeReward);
}

void GoldpassScrollItem::GetSpecReward() {
    if (!IsSpecClaimable()) return;
    Grant(GameManager::Instance().GetGoldPassData(_index).SpecReward, *_iconSpec);
    PlayerInfo::Instance().SetGoldPassSpecReward(_index, true);
    ShowAndPlay(*_eftGetSpecReward);
}

// Credits the reward whole but shows a bundle as its single items, since ShowRewards credits
// nothing. The row has to stand somewhere under a PopupGoldPass.
void GoldpassScrollItem::Grant(const RewardInfo& reward, const RewardIcon& icon) {
    PlayerInfo& player = PlayerInfo::Instance();
    SoundManager::PlaySound(_soundItemGet);
    player.AddReward(reward);
    GetNode().GetInParents<PopupGoldPass>()->ShowRewards(icon.GetNode().WorldPosition(),
                                                         PlayerInfo::IsBundleItem(reward.RewardId)
                                                             ? player.GetItemListInBundle(reward.RewardId)
                                                             : std::vector{reward});
}

}  // namespace gh
