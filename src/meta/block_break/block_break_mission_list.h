/*
 * Declares the scrolling mission list and the item that draws one mission in it. The scroll
 * supplies the range, and the item turns an entry index into a mission and its look.
 */
#pragma once

#include "core/ui/widgets/reusable_scroll.h"
#include "engine/resources/sprites/sprite.h"

namespace gh {

class Image;
class RewardIcon;
class Text;

// Entry i is mission i + 1. It opens at the current mission.
class BlockBreakMissionScroll final : public ReusableScroll {
public:
    static void Declare(Declaration<BlockBreakMissionScroll>& d);

    // The number of the last mission, which is one above the last entry that has a mission.
    int GetMaxIndex() override;

private:
    void OnShown() override;
};

class BlockBreakMissionItem final : public ReusableScrollItem {
public:
    static void Declare(Declaration<BlockBreakMissionItem>& d);

    void SetIndex(int index) override;

private:
    Ref<Image> _imgIndexLine;
    Sprite _sprIndexLineStart;
    Sprite _sprIndexLineMid;
    Sprite _sprIndexLineLast;
    Ref<Image> _imgIndexBg;
    Sprite _sprIndexBgCurrent;
    Sprite _sprIndexBgNormal;
    Ref<Node> _goCurrent;
    Ref<Text> _txtIndex;
    Ref<Text> _txtGoal;
    Ref<Node> _goLock;
    Ref<RewardIcon> _rewardIcon;
    Ref<Node> _imgIconFinish;
};

}  // namespace gh
