#pragma once

#include <span>
#include <vector>

#include "core/ui/rewards/reward_icon.h"

namespace gh {

// A fixed number of reward icons, filled from a list.
class ItemGrid final : public Component {
public:
    enum class RewardType { All, Time, Value };

    static void Declare(Declaration<ItemGrid>& d);

    // With those from `startIdx` on that are of the type. Icons that are left over are hidden.
    void SetRewards(std::span<const RewardInfo> Rewards, int startIdx = 0, RewardType type = RewardType::All);

private:
    std::vector<Ref<RewardIcon>> _rewardIcon;  // by default all those below the node
};

}  // namespace gh
