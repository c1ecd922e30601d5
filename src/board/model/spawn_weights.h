#pragma once

#include <vector>

#include "board/model/stage_file.h"
#include "engine/base/random.h"

namespace gh {

// Gives each JEWELRY_RANDOM slot a colour that no drawable slot has.
void ChooseRandomColours(BySlot<ADD_JEWELRY_TYPE>& slots, Random& random);

// Which colours a stage draws new jewels from, and how often.
class SpawnWeights {
public:
    SpawnWeights() = default;
    explicit SpawnWeights(const StageInfo& stage);

    const std::vector<int>& DrawableSlots() const { return _jewelryTypesExcludeNoneIndexes; }
    // Brings in the colours of weight 0, so that the cascades of a stage that is won die down.
    void AddBlockRate();

    // A slot, or -1 when none has any weight. A colour that the turn has destroyed is favoured until it is
    // paid back: drawing it takes one off `destroyed`.
    int Draw(Random& random, BySlot<int>& destroyed, bool withMakeSlot) const;

private:
    BySlot<int> _rates{};
    std::vector<int> _jewelryTypesExcludeNoneIndexes;
    std::vector<int> _zeroRateBlockIndex;
    int _jewelryRateTotalSum = 0;
};

}  // namespace gh
