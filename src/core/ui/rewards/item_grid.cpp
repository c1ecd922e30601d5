/*
 * Deals a list of rewards out to a fixed set of icons in list order, passing over those of another
 * type.
 */
#include "core/ui/rewards/item_grid.h"

#include <algorithm>

#include "core/profile/player_info.h"
#include "engine/template/declaration.h"

namespace gh {

void ItemGrid::Declare(Declaration<ItemGrid>& d) {
    d.Field("_rewardIcon", &ItemGrid::_rewardIcon);
}
GH_COMPONENT(ItemGrid);

void ItemGrid::SetRewards(std::span<const RewardInfo> Rewards, int startIdx, RewardType type) {
    if (_rewardIcon.empty()) _rewardIcon = GetNode().GetAllInTree<RewardIcon>();
    const auto isWanted = [type](const RewardInfo& reward) {
        // An item with a time above 0 counts as Time, any other as Value.
        const bool isTimed = PlayerInfo::Instance().GetItemTime(reward.RewardId) > 0;
        return type == RewardType::All || isTimed == (type == RewardType::Time);
    };
    // A start of 10 in a list of 4 becomes 4, the end, so each icon gets an empty reward.
    auto cursor = Rewards.begin() + std::clamp<std::ptrdiff_t>(startIdx, 0, std::ssize(Rewards));
    for (const Ref<RewardIcon>& icon : _rewardIcon) {
        cursor = std::find_if(cursor, Rewards.end(), isWanted);
        icon->SetReward(cursor == Rewards.end() ? RewardInfo{} : *cursor++);
    }
}

}  // namespace gh
