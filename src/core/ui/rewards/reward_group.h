#pragma once

#include <string>

#include "engine/resources/sprites/sprite.h"
#include "engine/scene/component.h"

namespace gh {

class Image;
class Text;

// A picture with a text beside it.
class RewardGroup final : public Component {
public:
    static void Declare(Declaration<RewardGroup>& d);

    void SetReward(const Sprite& sprite, std::string text);

private:
    Ref<Image> _rewardImage;
    Ref<Text> _rewardNum;
};

}  // namespace gh
