#pragma once

#include <optional>
#include <vector>

#include "board/model/cell_index.h"

namespace gh {

// Touch and Goal steps go on at any release. An item step asks for its button first, and then for a move.
enum class TutorialType { Touch, Goal, Swap, ItemHammer, ItemBrush, ItemGlove, ItemPlaszma, Cnt, None };

constexpr TutorialType TutorialTypeOf(ITEM_TYPE item) {
    return static_cast<TutorialType>(ToInt(TutorialType::ItemHammer) + ToInt(item));
}

// A move that a step accepts. The direction of a tap is Zero.
struct SwapInfo {
    CellIndex Index;
    CellIndex Direction;

    bool operator==(const SwapInfo&) const = default;
};

// A finger that taps has the same cell twice.
struct FingerMoveInfo {
    CellIndex PivotIndex;
    CellIndex TargetIndex;
};

// One step. What it says is in the game screen's template, by the same positions as in the table.
struct TutorialInfo {
    TutorialType type = TutorialType::None;
    std::vector<CellIndex> Index;  // the cells that stay lit
    std::vector<SwapInfo> Swap;
    std::optional<FingerMoveInfo> fingerMoveInfo;

    bool EndsAtRelease() const { return type == TutorialType::Touch || type == TutorialType::Goal; }
};

struct Tutorial {
    int stage = 0;  // from 0
    std::vector<TutorialInfo> steps;
};

// The render layer that the tutorial camera draws above the dimming.
inline constexpr int kTutorialLayer = 11;

inline constexpr int TUTO_STONE_STAGE = 99;
inline constexpr int TUTO_REFRIGERATOR_STAGE = 109;

const std::vector<Tutorial>& TutorialTable();

}  // namespace gh
