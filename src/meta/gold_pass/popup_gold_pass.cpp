/*
 * Runs the gold pass popup: it plays the keys gained since the last visit into the gauge, offers
 * the pass for sale and lets claimed rewards rise. The profile holds the real key count and a
 * display count; OnShown starts ShowGageIncreace when they differ, and that routine spends keys on
 * tiers and then has the list move its lock. _goBlock is on during this and during reward flights,
 * and Backkey then keeps the popup open. A purchase is noticed in OnStep, by comparing the profile
 * with _isPassEnabled.
 */
#include "meta/gold_pass/popup_gold_pass.h"

#include <cmath>

#include "core/constants/constant_data.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "core/ui/rewards/reward_icon.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/animation/motions/pirv_fade.h"
#include "engine/animation/motions/pirv_move.h"
#include "engine/base/log.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "meta/currency/currency_effect.h"
#include "meta/events/progress.h"
#include "meta/gold_pass/goldpass_scroll.h"
#include "meta/gold_pass/tiers.h"
#include "meta/help/popup_help.h"
#include "platform/outside/store.h"

namespace gh {
namespace {

constexpr Vec2 kRewardRise{0, 300};

}  // namespace

void PopupGoldPass::Declare(Declaration<PopupGoldPass>& d) {
    d.Base<EventPopup>();
    d.Field("_goBuyPopup", &PopupGoldPass::_goBuyPopup);
    d.Field("_goBtnRefundRetail", &PopupGoldPass::_goBtnRefundRetail);
    d.Field("_btnBuy", &PopupGoldPass::_btnBuy);
    d.Field("_txtPrice", &PopupGoldPass::_txtPrice);
    d.Field("_txtTimeBuyPopup", &PopupGoldPass::_txtTimeBuyPopup);
    d.Field("_txtCurrentIndex", &PopupGoldPass::_txtCurrentIndex);
    d.Field("_txtGage", &PopupGoldPass::_txtGage);
    d.Field("_imgGage", &PopupGoldPass::_imgGage);
    d.Field("_btnActive", &PopupGoldPass::_btnActive);
    d.Field("_btnActiveFinish", &PopupGoldPass::_btnActiveFinish);
    d.Field("_scroll", &PopupGoldPass::_scroll);
    d.Field("_goBlock", &PopupGoldPass::_goBlock);
    d.Field("_goReward", &PopupGoldPass::_goReward);
    d.Field("_rewardIcon", &PopupGoldPass::_rewardIcon);
    d.Field("_soundLevelUp", &PopupGoldPass::_soundLevelUp);
    d.Field("_soundGageUp", &PopupGoldPass::_soundGageUp);
    d.Handler("ShowBuyPopup", &PopupGoldPass::ShowBuyPopup);
    d.Handler("CloseBuyPopup", &PopupGoldPass::CloseBuyPopup);
    d.Handler("PurchaseGoldPass", &PopupGoldPass::PurchaseGoldPass);
    d.Handler("ShowHelp", &PopupGoldPass::ShowHelp);
    d.Handler("ShowRefundDetails", &PopupGoldPass::ShowRefundDetails);
}
GH_COMPONENT(PopupGoldPass);

void PopupGoldPass::OnShown() {
    EventPopup::OnShown();
    _goBuyPopup->SetActive(false);
    _goBtnRefundRetail->SetActive(GameManager::Instance().IsKor());
    // An icon left on from a flight cut short would count as in use in GetRewardIcon.
    for (const Ref<RewardIcon>& icon : _rewardIconList) icon->GetNode().SetActive(false);
    ResetActiveButton();
    ShowStoredGage();

    const PlayerInfo& player = PlayerInfo::Instance();
    const bool isBehind = player.GoldPassDisplayKeyCount() != player.GoldPassKeyCount();
    _goBlock->SetActive(isBehind);
    if (isBehind) StartRoutine(ShowGageIncreace());
}

void PopupGoldPass::SetExtraValue(int extra1, int /*extra2*/) {
    _isBuyMode = extra1 == 1;
    if (_isBuyMode) ShowBuyPopup();
}

void PopupGoldPass::OnStep() {
    // PurchaseGoldPass does not wait for a result, so the profile is checked at each step.
    // ResetActiveButton stores the new state, so the sweep starts once; a pass already owned on
    // opening starts none.
    if (!_isPassEnabled && PlayerInfo::Instance().IsGoldPassEnabled()) {
        DebugLog("PopupGoldPass", "goldpass enabled");
        ResetActiveButton();
        _scroll->ShowPuchaseEffect();
    }
    EventPopup::OnStep();
    _txtTimeBuyPopup->SetText(_txtTime->GetText());
}

std::optional<std::int64_t> PopupGoldPass::Deadline() const {
    return PlayerInfo::Instance().GoldPassLimitTime();
}

bool PopupGoldPass::Backkey() {
    // The tooltip goes first, then the offer, then the popup. While _goBlock is on, the popup
    // stays open but the key still counts as handled.
    if (CloseTooltip()) return true;
    if (_goBuyPopup->IsActive()) {
        CloseBuyPopup();
    } else if (!_goBlock->IsActive()) {
        Close();
    }
    return true;
}

void PopupGoldPass::ResetActiveButton() {
    _isPassEnabled = PlayerInfo::Instance().IsGoldPassEnabled();
    _btnActive->SetActive(!_isPassEnabled);
    _btnActiveFinish->SetActive(_isPassEnabled);
    _btnBuy->SetInteractable(!_isPassEnabled);
    _txtPrice->SetPlainText(
        _isPassEnabled ? XmlLocalization::GetValue(TEXT_TYPE::GOLDPASS_ALREADY_BUY)
                       : World::Current().Service<Store>().PriceText(ConstantData::INAPP_PID_GOLDPASS));
}

void PopupGoldPass::ShowBuyPopup() {
    PlayClick();
    _txtTimeBuyPopup->SetText(_txtTime->GetText());
    _goBuyPopup->SetActive(true);
}

void PopupGoldPass::CloseBuyPopup() {
    _goBuyPopup->SetActive(false);
    if (_isBuyMode) Close();
}

void PopupGoldPass::PurchaseGoldPass() {
    PlayClick();
    // In buy mode this closes the whole popup before the store is called.
    CloseBuyPopup();
    World::Current().Service<Store>().Buy(ConstantData::INAPP_PID_GOLDPASS);
}

void PopupGoldPass::ShowHelp() {
    OpenHelp(HelpType::GoldPass);
}

void PopupGoldPass::ShowRefundDetails() {
    PlayClick();
    World::Current().Service<Store>().OpenRefundPage();
}

// The fill comes apart from the keys because an animation moves through fractions while the text
// shows whole keys. The number shown is the tier being worked towards: with 30 as the last, tier 3
// shows 4, and tiers 29 and 30 both show 30.
void PopupGoldPass::ShowGage(int tier, int keys, float fill) {
    _imgGage->fillAmount = fill;
    _txtGage->SetText(ProgressText(keys, KeysToPass(tier)));
    _txtCurrentIndex->SetText(std::to_string(std::min(tier, LastGoldPassTier() - 1) + 1));
}

void PopupGoldPass::ShowStoredGage() {
    const int tier = PlayerInfo::Instance().GoldpassDisplayIndex();
    const int keys = PlayerInfo::Instance().GoldPassDisplayKeyCount();
    ShowGage(tier, keys, FillRatio(keys, KeysToPass(tier)));
}

Routine PopupGoldPass::ShowGageIncreace() {
    PlayerInfo& player = PlayerInfo::Instance();
    // Kept for UnlockEffect, as the loop moves the stored tier on. The inner max keeps the bounds
    // in order when the tier table is empty and the last tier is -1; std::clamp is undefined
    // otherwise.
    const int firstTier = std::clamp(player.GoldpassDisplayIndex(), 0, std::max(LastGoldPassTier(), 0));
    bool hasGainedTier = false;
    for (;;) {
        const int tier = player.GoldpassDisplayIndex();
        const int goal = KeysToPass(tier);
        const int from = player.GoldPassDisplayKeyCount();
        // With 3 keys shown, 12 held and goals of 5, the rounds run 3 to 5, 0 to 5 and 0 to 2,
        // with a tier gained after each of the first two.
        const int to = std::min(player.GoldPassKeyCount(), goal);
        // The first pass takes its second also when the keys shown already fill the gauge, so that the list
        // is laid out at the tier shown before any is gained.
        if (from < to || (from == to && !hasGainedTier)) {
            SoundManager::PlaySound(_soundGageUp);
            co_await OverOneSecond([&](float share) {
                const double keys = std::lerp(double(from), double(to), share);
                ShowGage(tier, static_cast<int>(keys), static_cast<float>(keys / goal));
            });
        }
        if (player.GoldPassKeyCount() < goal) break;

        SoundManager::PlaySound(_soundLevelUp);
        AdvanceGoldPassTier();
        hasGainedTier = true;
        co_await Seconds(0.5);
        ShowStoredGage();
    }
    // Once both counts agree, the next opening has nothing to play unless keys have come in since.
    player.SetGoldPassDisplayKeyCount(player.GoldPassKeyCount());
    player.SetGoldPassIndex(player.GoldpassDisplayIndex());
    ShowStoredGage();

    if (hasGainedTier) {
        co_await Seconds(1);
        co_await _scroll->UnlockEffect(firstTier, player.GoldPassIndex());
    }
    _goBlock->SetActive(false);
}

// Taking the list by value keeps it alive in the routine across its waits, after the caller's own
// has gone.
void PopupGoldPass::ShowRewards(Vec2 position, std::vector<RewardInfo> rewards) {
    StartRoutine(FlyRewards(position, std::move(rewards)));
}

Routine PopupGoldPass::FlyRewards(Vec2 position, std::vector<RewardInfo> rewards) {
    _goBlock->SetActive(true);
    for (const RewardInfo& reward : rewards) {
        RewardIcon& icon = GetRewardIcon();
        icon.SetReward(reward);
        const Ref<Node> node = &icon.GetNode();
        PirvMove::StartMove(*node, position, position + kRewardRise, 1, [node] { node->SetActive(false); });
        // From 2, so that it stays opaque for the first half.
        PirvFade::StartFade(*node, 2, 0, 0.9f);
        if (reward.RewardId == InGameTable::Gold) RaiseDisplayGold(reward.RewardValue);
        // A flight lasts 1 second and the next starts after half of one, so more than one icon can
        // be needed at a time.
        co_await Seconds(0.5);
    }
    // The icons are shared, so this also waits for those of any other flight under way.
    co_await Until([this] { return std::ranges::none_of(_rewardIconList, &RewardIcon::IsShown); });
    _goBlock->SetActive(false);
}

RewardIcon& PopupGoldPass::GetRewardIcon() {
    for (const Ref<RewardIcon>& icon : _rewardIconList) {
        if (icon->GetNode().IsActive()) continue;
        icon->GetNode().SetActive(true);
        icon->GetNode().SetAsLastSibling();
        return *icon;
    }
    // The result refers to the icon and not to its place in the list, so it holds when the list
    // grows.
    return *_rewardIconList.emplace_back(_rewardIcon.Instantiate<RewardIcon>(_goReward.Get()));
}

}  // namespace gh
