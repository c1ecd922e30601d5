#pragma once

#include <span>
#include <vector>

#include "core/ui/rewards/reward_icon.h"
#include "engine/base/geometry.h"

namespace gh {

// One size of the tooltip: a row or more of icons, with an arrow on each of its long edges.
class RewardBoxInfoInnerPanel final : public Component {
public:
    static void Declare(Declaration<RewardBoxInfoInnerPanel>& d);

    void SetReward(bool isUp, std::span<const RewardInfo> info);
    // The arrows go to that x. The panel stays as near the middle as leaves them on its edge.
    void SetPosition(Vec2 position);
    float GetHeight() const;

private:
    Ref<Node> _goUpArrow;
    Ref<Node> _goDownArrow;
    std::vector<Ref<RewardIcon>> _icon;
};

// The tooltip that lists what a bundle holds. A screen or popup has one for all its icons.
class RewardBoxInfoPanel final : public Component {
public:
    static void Declare(Declaration<RewardBoxInfoPanel>& d);

    // Beside an icon with that centre and size.
    void ShowReward(int rewardId, Vec2 worldPos, Vec2 sizeDelta);
    void Close();

private:
    Ref<Node> _targetPanel;
    Ref<RewardBoxInfoInnerPanel> _innerPanel4;
    Ref<RewardBoxInfoInnerPanel> _innerPanel8;
    Ref<RewardBoxInfoInnerPanel> _innerPanel12;
};

}  // namespace gh
