/*
 * Carries one reward as an id, an amount and a source, all three compared by equality.
 */
#pragma once

namespace gh {

enum class RewardSource { Unknown, Shop, Housing, Rank, TimePackage, BlockBreak, Race, Safebox };

struct RewardInfo {
    int RewardId = -1;
    int RewardValue = 0;
    gh::RewardSource RewardSource = gh::RewardSource::Unknown;

    bool operator==(const RewardInfo&) const = default;
};

}  // namespace gh
