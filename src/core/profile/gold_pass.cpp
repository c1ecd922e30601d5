/*
 * Keeps one run of the gold pass: its keys, its tier index and two sets of claimed flags, one for
 * free rewards and one for those of the enabled pass. Starting a run clears all of these and sets
 * a new limit time. Reads and writes of the flags go through one range check, so a tier index from
 * outside cannot reach past them.
 */
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"

namespace gh {
namespace {

bool HasTier(const GoldPassFlags& flags, int index) {
    return index >= 0 && index < std::ssize(flags);
}

bool IsClaimed(const GoldPassFlags& flags, int index) {
    return !HasTier(flags, index) || flags[index];
}

}  // namespace

void PlayerInfo::SetGoldPassIndex(int value) {
    // With 30 tiers, 35 is stored as 29. An empty table gives 0 as the cap; a negative value is
    // stored as it is.
    Store(_goldPassIndex, std::min(value, std::max(GameManager::Instance().GoldpassDataCount() - 1, 0)));
}

bool PlayerInfo::IsGoldPassStartAble() const {
    return _inGameStageNum >= GameManager::Instance().GameSetting().startGoldPassStage &&
           Now() >= _goldPassLimitTime && IsServerClockConnected();
}

void PlayerInfo::StartGoldPass() {
    SetIsGoldPassEnabled(false);
    SetGoldPassKeyCount(0);
    SetGoldPassDisplayKeyCount(0);
    SetGoldPassGageDisplayKeyCount(0);
    SetGoldPassIndex(0);
    SetGoldpassDisplayIndex(0);
    SetGoldpassGageDisplayIndex(0);
    // The flags have no setter for the whole set, so they rely on the save made by the limit
    // time's setter below.
    _goldPassFreeRewardReceived = {};
    _goldPassSpecRewardReceived = {};
    SetGoldPassLimitTime(FromNow(GameManager::Instance().GameSetting().goldPassPlayDuration));
}

bool PlayerInfo::IsGoldpassRewardAble() const {
    if (_goldPassLimitTime < Now()) return false;
    // Compares the keys with the tier after the displayed one: at display index 2, tier 3 decides.
    // The addition is made in 64 bits so that it cannot overflow.
    const int nextTier = Saturate(std::int64_t{_goldpassDisplayIndex} + 1);
    if (_goldPassKeyCount >= GameManager::Instance().GetGoldPassData(nextTier).Value) return true;
    // Looks for unclaimed rewards below the current tier: at index 3, tiers 0, 1 and 2. The second
    // set counts only while the pass is enabled.
    for (int tier = 0; tier < _goldPassIndex && HasTier(_goldPassFreeRewardReceived, tier); ++tier) {
        if (!IsGoldPassFreeReward(tier) || (_isGoldPassEnabled && !IsGoldPassSpecReward(tier))) return true;
    }
    return false;
}

bool PlayerInfo::IsGoldPassFreeReward(int index) const {
    return IsClaimed(_goldPassFreeRewardReceived, index);
}

bool PlayerInfo::IsGoldPassSpecReward(int index) const {
    // The first tier's place shows the pass itself.
    return index == 0 || IsClaimed(_goldPassSpecRewardReceived, index);
}

void PlayerInfo::SetGoldPassFreeReward(int index, bool isReceived) {
    SetGoldPassFlag(_goldPassFreeRewardReceived, index, isReceived);
}

void PlayerInfo::SetGoldPassSpecReward(int index, bool isReceived) {
    SetGoldPassFlag(_goldPassSpecRewardReceived, index, isReceived);
}

void PlayerInfo::SetGoldPassFlag(GoldPassFlags& flags, int index, bool isReceived) {
    if (!HasTier(flags, index)) return;
    // The flag is written before the signal, so listeners that ask about this tier get the new
    // state.
    flags[index] = isReceived;
    SaveChange();
    OnGoldPassRewardChanged(index);
}

}  // namespace gh
