#pragma once

#include "engine/resources/sprites/sprite.h"
#include "play/popups/widgets/stage_popup.h"

namespace gh {

class Image;
class Text;

// The two pages that try to keep a player from giving up.
class GiveUpPopup : public StagePopup {
public:
    static void Declare(Declaration<GiveUpPopup>& d);

protected:
    void ShowLevelBackground();
    // Each turns to its page, or gives false when there is nothing to put on it.
    bool ShowLossList();
    bool ShowRewardWithinReach();

private:
    struct InfoStruct {
        static void Declare(Declaration<InfoStruct>& d);
        Ref<Image> InfoImage;
        Ref<Text> InfoText;
    };

    std::vector<Ref<Node>> _levelBackground;
    std::vector<Ref<Node>> _continueInfoGroup;  // the losses, the reward
    std::vector<Ref<Node>> _continueInfoList;
    std::vector<InfoStruct> _infoList;
    std::vector<Sprite> _winningStreakBox;  // by streak
    Ref<Image> _itemImage, _rewardImage;
    Ref<Text> _rewardText;
};

}  // namespace gh
