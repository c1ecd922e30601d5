/*
 * Keeps an independent account of what events should have paid, to be compared with what the
 * player holds. Points and keys go in per event, are turned into missions or tiers by the tables,
 * and come out as items in due. Seed due with every kind first, for example from HoldingsNow,
 * because Owe doesn't add missing ones. Add a season's keys before calling ClaimTiers.
 */
#pragma once

#include <map>
#include <set>
#include <vector>

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"

namespace gh {

// Gold, the four items and the three boosters, by ItemKind.
using Holdings = std::map<ItemKind, int>;

inline Holdings HoldingsNow() {
    const PlayerInfo& player = PlayerInfo::Instance();
    return {{ItemKind::Gold, player.Gold()},
            {ItemKind::Hammer, player.ItemHammer()},
            {ItemKind::CrossLine, player.ItemCrossLine()},
            {ItemKind::Glove, player.ItemGlove()},
            {ItemKind::Color, player.ItemColor()},
            {ItemKind::BoostLine, player.BoostLine()},
            {ItemKind::BoostBomb, player.BoostBomb()},
            {ItemKind::BoostColor, player.BoostColor()}};
}

// What the events owe a player, worked out from the tables and the points earned alone.
struct Ledger {
    // A bundle adds nothing itself but is opened, part by part, until single items remain. A kind
    // that due lacks makes at() throw.
    void Owe(const RewardInfo& reward) {
        PlayerInfo& items = PlayerInfo::Instance();
        if (!PlayerInfo::IsBundleItem(reward.RewardId)) {
            due.at(static_cast<ItemKind>(items.GetItemType(reward.RewardId))) += reward.RewardValue;
        }
        for (const RewardInfo& part : items.GetItemListInBundle(reward.RewardId)) Owe(part);
    }

    // An event is known by its end.
    void EarnHearts(int event, int gained) {
        GameManager& game = GameManager::Instance();
        auto& [hearts, paid] = harvests[event];
        // Missions count from 1, so paid + 1 is the next one. With missions of 10 and 20, 35
        // hearts pay both and leave 5 towards the third.
        for (hearts += gained; paid + 1 < game.GetBlockBreakMissionCount(); ++paid) {
            const auto mission = game.GetBlockBreakMissionData(paid + 1);
            if (hearts < mission.count) break;
            hearts -= mission.count;
            Owe(mission.Reward);
        }
    }

    // The player opens the pass and claims all that there is.
    void ClaimTiers(int event, bool isBought) {
        GameManager& game = GameManager::Instance();
        Season& season = seasons[event];
        const int last = game.GoldpassDataCount() - 1;
        // The last tier also asks for the entry after it, so the table must answer for that with a
        // value above zero, or this loop would not end.
        while (season.keys >= game.GetGoldPassData(season.tier + 1).Value) {
            season.keys -= game.GetGoldPassData(season.tier + 1).Value;
            season.tier = std::min(season.tier + 1, last);
            // At the last tier the number no longer grows, so forgetting the claim is what lets it
            // pay again.
            season.free.erase(season.tier);
            season.special.erase(season.tier);
        }
        for (int tier = 0; tier <= season.tier; ++tier) {
            // insert reports true just the first time, so repeated calls owe nothing twice.
            // Special rewards of earlier tiers fall due once the pass is bought.
            if (season.free.insert(tier).second) Owe(game.GetGoldPassData(tier).FreeReward);
            if (isBought && tier > 0 && season.special.insert(tier).second)
                Owe(game.GetGoldPassData(tier).SpecReward);
        }
    }

    struct Harvest {
        int hearts = 0;
        int paid = 0;
    };
    struct Season {
        int keys = 0;
        int tier = 0;
        std::set<int> free;
        std::set<int> special;
    };

    Holdings due;
    // Keyed by the event's end, so a later run of the same event starts from zero.
    std::map<int, Harvest> harvests;
    std::map<int, Season> seasons;
    std::map<int, int> racePlaces;
    int gifts = 0;
    int safes = 0;
    int weeklyPrizes = 0;
};

}  // namespace gh
