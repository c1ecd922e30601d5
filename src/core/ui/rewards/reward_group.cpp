/*
 * Shows the sprite and text its caller hands over, as they are; each call replaces both, and
 * nothing here formats the text or hides an unset picture.
 */
#include "core/ui/rewards/reward_group.h"

#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"

namespace gh {

void RewardGroup::Declare(Declaration<RewardGroup>& d) {
    d.Field("_rewardImage", &RewardGroup::_rewardImage);
    d.Field("_rewardNum", &RewardGroup::_rewardNum);
}
GH_COMPONENT(RewardGroup);

void RewardGroup::SetReward(const Sprite& sprite, std::string text) {
    _rewardImage->sprite = sprite;
    _rewardNum->SetText(std::move(text));
}

}  // namespace gh
