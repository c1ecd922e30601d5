/*
 * Shows the leaderboard held by GameManager beside a browser for the prize tiers. Fill finds the
 * player's tier, fills the player's own line and sizes the list; it runs on opening, on
 * SetExtraValue and whenever the pass banner comes or goes. ShowTier is the one way to change the
 * tier shown, for Fill and the arrow buttons alike, so the index, label, arrows and pictures stay
 * in step.
 */
#include "meta/ranking/popup_rank.h"

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "core/ui/rewards/reward_group.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "meta/help/popup_help.h"
#include "meta/ranking/rank_line.h"
#include "meta/ranking/rank_scroll.h"

namespace gh {
namespace {

constexpr int kTextTopPlaces = 64;
constexpr int kTextEveryoneElse = 123;

Sprite IconOf(int itemId) {
    PlayerInfo& items = PlayerInfo::Instance();
    return items.GetItemIcon(items.GetItemIconID(itemId));
}

// A Rank of -1 marks the tier for everyone below the numbered places.
std::string TierLabel(const GameManager::RankReward& tier) {
    return tier.Rank == -1 ? XmlLocalization::GetValue(kTextEveryoneElse)
                           : XmlLocalization::Format(kTextTopPlaces, tier.Rank);
}

}  // namespace

void PopupRank::Declare(Declaration<PopupRank>& d) {
    d.Base<EventPopup>();
    d.Field("_myRank", &PopupRank::_myRank);
    d.Field("_rankScroll", &PopupRank::_rankScroll);
    d.Field("_goNobody", &PopupRank::_goNobody);
    d.Field("_rankingGiftBoxImage", &PopupRank::_rankingGiftBoxImage);
    d.Field("_myRewardBtnText", &PopupRank::_myRewardBtnText);
    d.Field("_leftRewardShowBtn", &PopupRank::_leftRewardShowBtn);
    d.Field("_rightRewardShowBtn", &PopupRank::_rightRewardShowBtn);
    d.Field("_rankRewardIcon", &PopupRank::_rankRewardIcon);
    d.Handler("OnClickBtnNextReward", &PopupRank::OnClickBtnNextReward);
    d.Handler("OnClickBtnBeforeReward", &PopupRank::OnClickBtnBeforeReward);
    d.Handler("OnClickBtnHelp", &PopupRank::OnClickBtnHelp);
}
GH_COMPONENT(PopupRank);

void PopupRank::OnShown() {
    EventPopup::OnShown();
    Fill();
}

void PopupRank::OnStep() {
    // The store answers after the banner's offer has closed.
    if (_hasBanner != IsPassBannerShown()) Fill();
    EventPopup::OnStep();
}

// The week ends on the hour.
std::optional<std::int64_t> PopupRank::Deadline() const {
    const std::optional<std::int64_t> reset = GameManager::Instance()._LeaderboardData.NextReset;
    if (!reset) return std::nullopt;
    // Cuts the reset time down to a full hour: 7500 becomes 7200. Without a known reset there is
    // no deadline.
    return *reset - *reset % 3600;
}

void PopupRank::Fill() {
    GameManager& game = GameManager::Instance();
    const LeaderboardData& board = game._LeaderboardData;
    // A score of 0 counts as having no place, whatever position the board holds.
    const int position = board.myRank.score != 0 ? board.myRank.position : -1;

    const auto& tiers = game.RankRewards();
    // Takes the first tier that reaches past the player's position, so tiers must run from best to
    // worst with the -1 tier last. Positions count from 0: with tiers 1, 3, 10 and -1, position 2
    // is third place and falls in tier 3, while position 3 falls in tier 10.
    const auto own = std::ranges::find_if(
        tiers, [&](const auto& tier) { return tier.Rank == -1 || tier.Rank > board.myRank.position; });
    const int ownIndex = static_cast<int>(own - tiers.begin());
    // Set before ShowTier, which compares against it to choose the label. An unranked player still
    // opens on the tier found, but -1 never equals a shown index, so no tier is called the
    // player's own.
    _myRankIndex = position >= 0 ? ownIndex : -1;
    ShowTier(ownIndex);

    _myRank->Show(position, game.PlayfabID, board.myRank.score, true);
    // Remembered so that OnStep can notice a change and fill again.
    _hasBanner = IsPassBannerShown();
    _goNobody->SetActive(board.rankList.empty());
    _rankScroll->SetItemNum(static_cast<int>(board.rankList.size()) + (IsPassShownInRanking() ? 0 : 1));
}

void PopupRank::ShowTier(int index) {
    const auto& tiers = GameManager::Instance().RankRewards();
    // Without tiers, last would be -1 and the clamp would have its bounds reversed, which
    // std::clamp does not allow.
    if (tiers.empty()) return;
    const int last = static_cast<int>(tiers.size()) - 1;
    // Clamping covers a search that found nothing, where the index equals the list's length, as
    // well as a step past either end.
    _rankRewardIndex = std::clamp(index, 0, last);
    const GameManager::RankReward& tier = tiers[_rankRewardIndex];

    _myRewardBtnText->SetText(_rankRewardIndex == _myRankIndex
                                  ? XmlLocalization::GetValue(TEXT_TYPE::RANK_MY_REWARD)
                                  : TierLabel(tier));
    _leftRewardShowBtn->SetActive(_rankRewardIndex > 0);
    _rightRewardShowBtn->SetActive(_rankRewardIndex < last);
    SetRankRewardImage();
}

void PopupRank::SetRankRewardImage() {
    const auto& tiers = GameManager::Instance().RankRewards();
    if (_rankRewardIndex < 0 || _rankRewardIndex >= std::ssize(tiers)) return;
    const GameManager::RankReward& tier = tiers[_rankRewardIndex];
    _rankingGiftBoxImage->sprite = IconOf(tier.RewardID);

    const std::vector<RewardInfo>& rewards = PlayerInfo::Instance().GetItemListInBundle(tier.RewardID);
    for (std::size_t slot = 0; slot < _rankRewardIcon.size(); ++slot) {
        // Slots beyond the bundle's contents are hidden, so nothing remains from a tier with more
        // rewards; with four slots and two rewards, the last two go.
        _rankRewardIcon[slot]->GetNode().SetActive(slot < rewards.size());
        if (slot >= rewards.size()) continue;
        _rankRewardIcon[slot]->SetReward(IconOf(rewards[slot].RewardId),
                                         FormatText("X{0}", {rewards[slot].RewardValue}));
    }
}

void PopupRank::OnClickBtnNextReward() {
    PlayClick();
    // Better tiers come earlier in the list, so "next" steps down.
    ShowTier(_rankRewardIndex - 1);
}

void PopupRank::OnClickBtnBeforeReward() {
    PlayClick();
    ShowTier(_rankRewardIndex + 1);
}

void PopupRank::OnClickBtnHelp() {
    OpenHelp(HelpType::Ranking, false);
}

}  // namespace gh
