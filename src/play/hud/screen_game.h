#pragma once

#include "core/ui/ui_screen.h"

namespace gh {

// The display around the board: goals, moves, items, the fox, tutorial overlays and the loading cover.
class ScreenGame final : public UIScreen {
public:
    // The dimming laid over the board, and the top bar's place among its siblings (0 is below it).
    void SetActiveItemBackground(bool isActive);
    void ChangeTopUISiblingIndex(int index);
    void ChangBottomUISiblingIndex(int index);

    // Shows an item's count. With `isClick` it also selects the item.
    void SetItemNum(int index, int num, bool isClick);
    // Shows the item hint again that a popup hid.
    void ContinueRecommendItem();
};

}  // namespace gh
