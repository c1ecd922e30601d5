/*
 * Shows what a bundle holds in a tooltip above or below an icon. RewardBoxInfoPanel converts the
 * icon's position into the target panel's space, picks one of three inner panels by the number of
 * rewards, fills it and then places it. The inner panel passes the rewards to its icons and shares
 * the horizontal position out between itself and its arrows.
 */
#include "core/ui/rewards/reward_box_info_panel.h"

#include <algorithm>

#include "core/profile/player_info.h"
#include "engine/template/declaration.h"

namespace gh {
namespace {

// The furthest an arrow may stand from the panel's middle, to either side.
constexpr float kArrowReach = 120;
// Of the area's height, from its middle. For an icon below this the tooltip goes above it.
constexpr float kLowIcon = -0.25f;

}  // namespace

void RewardBoxInfoInnerPanel::Declare(Declaration<RewardBoxInfoInnerPanel>& d) {
    d.Field("_goUpArrow", &RewardBoxInfoInnerPanel::_goUpArrow);
    d.Field("_goDownArrow", &RewardBoxInfoInnerPanel::_goDownArrow);
    d.Field("_icon", &RewardBoxInfoInnerPanel::_icon);
}
GH_COMPONENT(RewardBoxInfoInnerPanel);

// The up arrow belongs to a tooltip below its icon, the down arrow to one above. Icons past the
// end of the list get an empty reward, which clears what an earlier bundle left in them.
void RewardBoxInfoInnerPanel::SetReward(bool isUp, std::span<const RewardInfo> info) {
    _goUpArrow->SetActive(isUp);
    _goDownArrow->SetActive(!isUp);
    if (_icon.empty()) _icon = GetNode().GetAllInTree<RewardIcon>();
    for (std::size_t i = 0; i < _icon.size(); ++i)
        _icon[i]->SetReward(i < info.size() ? info[i] : RewardInfo{});
}

void RewardBoxInfoInnerPanel::SetPosition(Vec2 position) {
    // The panel moves only by what the arrow cannot cover. For x = 200 the arrow goes to 120 and
    // the panel to 80, together 200; for x = 50 the panel stays at 0.
    const float arrowX = std::clamp(position.x, -kArrowReach, kArrowReach);
    GetNode().SetAnchoredPosition({position.x - arrowX, position.y});
    for (const Ref<Node>& arrow : {_goUpArrow, _goDownArrow}) {
        arrow->SetAnchoredPosition({arrowX, arrow->AnchoredPosition().y});
    }
}

float RewardBoxInfoInnerPanel::GetHeight() const {
    return GetNode().Size().y;
}

void RewardBoxInfoPanel::Declare(Declaration<RewardBoxInfoPanel>& d) {
    d.Field("_targetPanel", &RewardBoxInfoPanel::_targetPanel);
    d.Field("_innerPanel4", &RewardBoxInfoPanel::_innerPanel4);
    d.Field("_innerPanel8", &RewardBoxInfoPanel::_innerPanel8);
    d.Field("_innerPanel12", &RewardBoxInfoPanel::_innerPanel12);
    d.Handler("Close", &RewardBoxInfoPanel::Close);
}
GH_COMPONENT(RewardBoxInfoPanel);

void RewardBoxInfoPanel::ShowReward(int rewardId, Vec2 worldPos, Vec2 sizeDelta) {
    const Vec2 icon = _targetPanel->WorldTransform().Inverse().Point(worldPos);
    // In an area 800 high the limit is -200: an icon at -300 gets its tooltip above, one at 0
    // below.
    const bool isUp = icon.y > kLowIcon * _targetPanel->Size().y;
    const std::vector<RewardInfo>& contents = PlayerInfo::Instance().GetItemListInBundle(rewardId);
    // Five rewards take the panel for eight, and anything over eight takes the largest.
    const auto& inner = contents.size() <= 4   ? _innerPanel4
                        : contents.size() <= 8 ? _innerPanel8
                                               : _innerPanel12;

    GetNode().SetActive(true);
    for (const auto& panel : {_innerPanel4, _innerPanel8, _innerPanel12})
        panel->GetNode().SetActive(panel == inner);
    inner->SetReward(isUp, contents);
    // Half of each height, so that the edges meet: a panel of 200 and an icon of 100 have their
    // centres 150 apart.
    const float offset = (inner->GetHeight() + sizeDelta.y) / 2;
    inner->SetPosition({icon.x, isUp ? icon.y - offset : icon.y + offset});
}

void RewardBoxInfoPanel::Close() {
    GetNode().SetActive(false);
}

}  // namespace gh
