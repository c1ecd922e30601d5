/*
 * Works out what each gold pass tier costs and moves the stored profile from one tier to the next.
 */
#include "meta/gold_pass/tiers.h"

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"

namespace gh {

int LastGoldPassTier() {
    return GameManager::Instance().GoldpassDataCount() - 1;
}

int KeysToPass(int tier) {
    // The price stands in the entry of the tier being reached: leaving tier 3 costs the Value of
    // entry 4.
    return std::max(GameManager::Instance().GetGoldPassData(std::min(tier, LastGoldPassTier()) + 1).Value, 1);
}

void AdvanceGoldPassTier() {
    PlayerInfo& player = PlayerInfo::Instance();
    const int from = std::min(player.GoldpassDisplayIndex(), LastGoldPassTier());
    player.SetGoldPassKeyCount(player.GoldPassKeyCount() - KeysToPass(from));
    player.SetGoldPassIndex(from + 1);

    const int tier = player.GoldPassIndex();
    player.SetGoldpassDisplayIndex(tier);
    player.SetGoldPassDisplayKeyCount(0);
    player.SetGoldpassGageDisplayIndex(tier);
    player.SetGoldPassGageDisplayKeyCount(player.GoldPassKeyCount());
    if (tier == LastGoldPassTier()) {
        // With the marks taken off, the last tier's rewards can be claimed again whenever it is
        // earned again.
        player.SetGoldPassFreeReward(tier, false);
        player.SetGoldPassSpecReward(tier, false);
    }
}

}  // namespace gh
