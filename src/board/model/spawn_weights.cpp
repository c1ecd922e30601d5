/*
 * Settles a stage's random colours and draws slots for new jewels by weight. The constructor sorts
 * the slots into drawable ones and ones of weight 0, and sums the drawable weights. AddBlockRate
 * moves the second group into the first, and Draw works on the slots that are drawable by then.
 */
#include "board/model/spawn_weights.h"

#include <algorithm>

namespace gh {

void ChooseRandomColours(BySlot<ADD_JEWELRY_TYPE>& slots, Random& random) {
    using enum ADD_JEWELRY_TYPE;
    std::vector free{JEWELRY_0, JEWELRY_1, JEWELRY_2, JEWELRY_3, JEWELRY_4, JEWELRY_5};
    for (int slot = 0; slot < kMakeSlot; ++slot) std::erase(free, slots[slot]);
    for (ADD_JEWELRY_TYPE& slot : slots) {
        if (slot != JEWELRY_RANDOM) continue;
        // The last free colour is taken only when no other is left.
        slot = free.at(random.Range(0, static_cast<int>(free.size()) - 1));
        std::erase(free, slot);
    }
}

SpawnWeights::SpawnWeights(const StageInfo& stage) : _rates(stage.JewelryRates) {
    for (int slot = 0; slot < kMakeSlot; ++slot) {
        if (_rates[slot] == 0) {
            _zeroRateBlockIndex.push_back(slot);
        } else if (stage.JewelryTypes[slot] != ADD_JEWELRY_TYPE::JEWELRY_NONE) {
            _jewelryTypesExcludeNoneIndexes.push_back(slot);
            _jewelryRateTotalSum += _rates[slot];
        }
    }
}

void SpawnWeights::AddBlockRate() {
    constexpr int kUsualRate = 16;
    for (const int slot : _zeroRateBlockIndex) {
        _rates[slot] = kUsualRate;
        _jewelryRateTotalSum += kUsualRate;
        _jewelryTypesExcludeNoneIndexes.push_back(slot);
    }
    // Emptied so that a second call adds nothing.
    _zeroRateBlockIndex.clear();
}

int SpawnWeights::Draw(Random& random, BySlot<int>& destroyed, bool withMakeSlot) const {
    // With a sum of 100, a rate of 20 and 3 destroyed, the weight is 20 + 3 * 5 = 35; 5 destroyed
    // would give 45, cut to 40.
    const auto weightOf = [&](int slot) {
        return std::min(_rates[slot] + destroyed[slot] * (_jewelryRateTotalSum / 20),
                        2 * _jewelryRateTotalSum / 5);
    };
    int sum = withMakeSlot ? _rates[kMakeSlot] : 0;
    for (const int slot : DrawableSlots()) sum += weightOf(slot);
    if (sum == 0) return -1;

    int lot = random.Range(1, sum + 1);
    for (const int slot : DrawableSlots()) {
        lot -= weightOf(slot);
        if (lot > 0) continue;
        if (destroyed[slot] > 0) --destroyed[slot];
        return slot;
    }
    // What is left of the lot falls within the make slot's weight.
    return kMakeSlot;
}

}  // namespace gh
