#pragma once

#include "core/tables/reward_info.h"
#include "engine/scene/component.h"

namespace gh {

class Image;
class RewardBoxInfoPanel;
class Text;

// One reward: its item's picture, with its count or its duration. A tap on a bundle lists the contents.
class RewardIcon final : public Component {
public:
    static void Declare(Declaration<RewardIcon>& d);

    // The id -1 hides the icon.
    void SetReward(const RewardInfo& reward);
    void SetNumericReward(int rewardValue);
    void SetTimeReward(int time);
    void SetIconOnly();
    void ShowBoxInfo();

    int RewardId = 0;
    int RewardValue = 0;

private:
    Ref<RewardBoxInfoPanel> _boxInfoPanel;  // none: no tooltip
    Ref<Image> _imgIcon;
    Ref<Node> _goTimeBg;
    Ref<Text> _txtTime;
    Ref<Node> _goNumBg;
    Ref<Text> _txtNum;
};

}  // namespace gh
