/*
 * Presents the queued reward lists as boxes that open, show their icons in groups and wait for a
 * tap. SetRewards drains the queue and OpenBox shows one group, then waits until _isRewarding is
 * false. GetReward, reached by a tap or a confirm key, starts GetRewardCoroutine, which sends the
 * icons flying and clears that flag, so two routines hand over to each other through it. The
 * prompt's active state is the gate for collecting, and _rewardSource, taken from the list, picks
 * the title and the opening effect.
 */
#include "meta/rewards/reward_panel.h"

#include <algorithm>

#include "core/constants/constant_data.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "core/ui/rewards/reward_icon.h"
#include "core/ui/screens/input_manager.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/animation/motions/pirv_move.h"
#include "engine/draw/drawables/image.h"
#include "engine/effects/particle_system.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "meta/currency/currency_effect.h"
#include "meta/main_screen/screen_main.h"
#include "meta/rewards/reward_layout.h"
#include "services/admob_manager.h"
#include "services/device/support_tools.h"

namespace gh {
namespace {

// Seconds. The prompt comes about 2.5 + 0.1 per icon + 1 after the box starts to open, so five
// icons take about 4.0.
constexpr float kBoxOpening = 2.5f;
constexpr float kIconInterval = 0.1f;
constexpr float kIconFlight = 0.2f;
constexpr float kPause = 1;

// The plain rewards, then the contents of the bundles from the last bundle to the first.
std::vector<RewardInfo> Unpacked(const std::vector<RewardInfo>& rewards) {
    // A list of bundle A, gold, bundle B comes out as the gold, the contents of B, then the
    // contents of A. Entries with id -1 are dropped here.
    std::vector<RewardInfo> unpacked;
    for (const RewardInfo& reward : rewards) {
        if (reward.RewardId != -1 && !PlayerInfo::IsBundleItem(reward.RewardId)) unpacked.push_back(reward);
    }
    for (auto reward = rewards.rbegin(); reward != rewards.rend(); ++reward) {
        if (!PlayerInfo::IsBundleItem(reward->RewardId)) continue;
        const std::vector<RewardInfo>& contents =
            PlayerInfo::Instance().GetItemListInBundle(reward->RewardId);
        // Contents go in as they are: a bundle inside a bundle is not opened further.
        unpacked.insert(unpacked.end(), contents.begin(), contents.end());
    }
    return unpacked;
}

// The safe box rewards count as gold too, so they fly to the gold target and raise the displayed
// gold.
bool IsGold(int rewardId) {
    using namespace ConstantData;
    return rewardId == ITEM_GOLD || rewardId == ITEM_SAFEBOX_HALF || rewardId == ITEM_SAFEBOX_FULL;
}

// A room that was just completed leads on to the list of rooms.
void FollowRoomReward() {
    GameManager& game = GameManager::Instance();
    // Reads and clears the flag in one step. SetRewards calls this after each list, and the popup
    // must open just once for a completed room.
    if (!std::exchange(game.IsRoomCompleteReward, false)) return;
    game.IsRoomCompleteCareer = true;
    UIManager::Instance().ShowPopup(UIScreens::POPUP_CAREER, true);
}

}  // namespace

void RewardPanel::Declare(Declaration<RewardPanel>& d) {
    d.Field("_screenMain", &RewardPanel::_screenMain);
    d.Field("_imgRewardBg", &RewardPanel::_imgRewardBg);
    d.Field("_txtTapText", &RewardPanel::_txtTapText);
    d.Field("_transformGoldTarget", &RewardPanel::_transformGoldTarget);
    d.Field("_eftGoldGet", &RewardPanel::_eftGoldGet);
    d.Field("_eftItemGet", &RewardPanel::_eftItemGet);
    d.Field("_eftBoxOpen", &RewardPanel::_eftBoxOpen);
    d.Field("_eftSafeboxOpen", &RewardPanel::_eftSafeboxOpen);
    d.Field("_eftItemCreate", &RewardPanel::_eftItemCreate);
    d.Field("_rewardIcon", &RewardPanel::_rewardIcon);
    d.Field("_goTitles", &RewardPanel::_goTitles);
    d.Field("_soundBoxOpen", &RewardPanel::_soundBoxOpen);
    d.Field("_soundItemCreate", &RewardPanel::_soundItemCreate);
    d.Field("_soundItemIn", &RewardPanel::_soundItemIn);
    d.Field("_soundGoldIn", &RewardPanel::_soundGoldIn);
    d.Handler("GetReward", &RewardPanel::GetReward);
}
GH_COMPONENT(RewardPanel);

void RewardPanel::OnShown() {
    // Registered under this panel and removed under the same key in OnHidden, because the callback
    // holds a bare pointer to the panel.
    InputManager::Instance().AddConfirmKeys(this, [this] { GetReward(); });
    _txtTapText->SetText(XmlLocalization::GetValue(SupportTools::IsGPGPlatform() ? TEXT_TYPE::CLICK_AND_GET
                                                                                 : TEXT_TYPE::TOUCH_AND_GET));
}

void RewardPanel::OnHidden() {
    InputManager::Instance().keyEvent.Remove(this);
}

void RewardPanel::StartRewardCoroutine() {
    // A second run would pop the same queue and fight over the same icons.
    if (_screenMain->IsBlockTouch() || RewardCoroutine.IsRunning()) return;
    GetNode().SetActive(true);
    RewardCoroutine = StartRoutine(SetRewards());
}

Routine RewardPanel::SetRewards() {
    auto& queue = GameManager::Instance().Rewards;
    while (!queue.empty()) {
        GetNode().SetActive(true);
        // A list of its own, so it outlives the pop below. The spans given to OpenBox point into
        // it and stay valid until every group has been collected.
        const std::vector<RewardInfo> rewards = Unpacked(queue.front());
        // Must be read before the pop, which destroys the list. A list that unpacks to nothing
        // leaves the old source in place and opens no box.
        if (!rewards.empty()) _rewardSource = queue.front().front().RewardSource;
        queue.pop();
        // Longer lists are split over several boxes. If there were 6 slots, 8 rewards would give a
        // group of 6 and one of 2; the min keeps the last group inside the list.
        for (std::size_t first = 0; first < rewards.size(); first += kRewardSlots) {
            co_await OpenBox(
                std::span(rewards).subspan(first, std::min(kRewardSlots, rewards.size() - first)));
        }
        FollowRoomReward();
    }
    GetNode().SetActive(false);
}

// Needs between one and kRewardSlots rewards, and returns only after they have been collected.
Routine RewardPanel::OpenBox(std::span<const RewardInfo> rewards) {
    _isRewarding = true;
    ShowBox(true);
    SoundManager::PlaySound(_soundBoxOpen);
    co_await Seconds(kBoxOpening);

    // Has to come before the loop, since each burst is moved to where its icon already stands.
    SetIconPosition(rewards.size());
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        RewardIcon& icon = *_rewardIcon.at(i);
        icon.SetReward(rewards[i]);
        ParticleSystem& burst = *_eftItemCreate.at(i);
        burst.GetNode().SetWorldPosition(icon.GetNode().WorldPosition());
        burst.Play();
        SoundManager::PlaySound(_soundItemCreate);
        co_await Seconds(kIconInterval);
    }
    co_await Seconds(kPause);
    // Opens the gate in GetReward; taps before this do nothing.
    _txtTapText->GetNode().SetActive(true);
    co_await Until([this] { return !_isRewarding; });
}

// Only the effect of the current source is switched, so _rewardSource must not change between
// showing a box and hiding it. A source with no entry in _goTitles shows no title.
void RewardPanel::ShowBox(bool isShown) {
    _imgRewardBg->SetEnabled(isShown);
    for (std::size_t i = 0; i < _goTitles.size(); ++i) {
        _goTitles[i]->SetActive(isShown && i == static_cast<std::size_t>(_rewardSource));
    }
    (_rewardSource == RewardSource::Safebox ? _eftSafeboxOpen : _eftBoxOpen)->SetActive(isShown);
}

void RewardPanel::SetIconPosition(std::size_t rewardCount) {
    // The layout for n rewards is entry n - 1. A count of 0 would wrap round to a huge index,
    // which is why an empty group must not get here.
    const RewardLayout& layout = kRewardLayouts.at(rewardCount - 1);
    for (std::size_t i = 0; i < rewardCount; ++i) {
        Node& slot = _rewardIcon.at(i)->GetNode();
        slot.SetAnchoredPosition({layout.places[i].x, layout.places[i].y});
        slot.SetScale(layout.scale);
    }
}

// The prompt shows only between the last icon's appearance and the tap.
void RewardPanel::GetReward() {
    if (!_txtTapText->GetNode().IsActive()) return;
    const PlayerInfo& player = PlayerInfo::Instance();
    // Only rewards from Housing bring up an interstitial, and only for a player without a purchase
    // whose ReviewVisibleCount is 0.
    if (_rewardSource == RewardSource::Housing && !player.IsPurchased() && player.ReviewVisibleCount() == 0) {
        AdmobManager::Instance().ShowInterstitial();
    }
    StartRoutine(GetRewardCoroutine());
}

Routine RewardPanel::GetRewardCoroutine() {
    ShowBox(false);
    _txtTapText->GetNode().SetActive(false);
    if (_rewardSource == RewardSource::TimePackage) PlayerInfo::Instance().IsTimePackageButtonVisible = false;
    for (const Ref<RewardIcon>& icon : _rewardIcon) icon->SetIconOnly();

    // The last icon leaves first. Slots that a small group did not fill are inactive and cost no
    // waiting time.
    for (auto icon = _rewardIcon.rbegin(); icon != _rewardIcon.rend(); ++icon) {
        if (!(*icon)->GetNode().IsActive()) continue;
        Collect(**icon);
        co_await Seconds(kIconInterval);
    }
    // The last icon lands 0.2 seconds after its start, while the flag is cleared about 1.1 seconds
    // after it. The icons have therefore landed and been hidden before the next group reuses them.
    co_await Seconds(kPause);
    _isRewarding = false;
}

void RewardPanel::Collect(RewardIcon& icon) {
    const bool isGold = IsGold(icon.RewardId);
    const Node& target = isGold ? *_transformGoldTarget : _eftItemGet->GetNode();
    // Runs on landing, not at take-off. It holds the icon by reference and reads its value only
    // then, so the icon must not get a new reward in flight.
    const auto land = [this, &icon, isGold] {
        if (isGold) RaiseDisplayGold(icon.RewardValue);
        icon.GetNode().SetActive(false);
        (isGold ? _eftGoldGet : _eftItemGet)->Play();
        SoundManager::PlaySound(isGold ? _soundGoldIn : _soundItemIn);
    };
    PirvMove::StartMove(icon.GetNode(), icon.GetNode().WorldPosition(), target.WorldPosition(), kIconFlight,
                        land);
}

}  // namespace gh
