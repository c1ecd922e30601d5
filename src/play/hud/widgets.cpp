/*
 * Implements the small parts that the game screen repeats: a goal, an item button, and the area
 * that cancels a selected item. The goal and the button hold no rules of play; they turn a number
 * or a flag into which child nodes are shown. The cancel area works the other way, passing pointer
 * events on to the screen.
 */
#include "play/hud/widgets.h"

#include "core/game/design_data.h"
#include "engine/animation/keyframes/animator.h"
#include "engine/draw/drawables/image.h"
#include "engine/effects/particle_system.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "play/hud/screen_game.h"
#include "play/qel_stage_manager.h"

namespace gh {

void MissionUI::Declare(Declaration<MissionUI>& d) {
    d.Field("missionImage", &MissionUI::_missionImage);
    d.Field("missionText", &MissionUI::_missionText);
    d.Field("missionCheckImage", &MissionUI::_missionCheckImage);
    d.Field("missionParticle", &MissionUI::_missionParticle);
    d.Field("_animator", &MissionUI::_animator);
}
GH_COMPONENT(MissionUI);

void MissionUI::SetSprite(Sprite sprite) {
    _missionImage->sprite = std::move(sprite);
}

// The number is kept as well as drawn, so Value() can give it back. At 0 the text gives way to the
// tick; at 3 the text reads "3" and the tick is hidden.
void MissionUI::SetValue(int value) {
    _value = value;
    _missionText->SetText(std::to_string(value));
    _missionText->GetNode().SetActive(value != 0);
    _missionCheckImage->SetActive(value == 0);
}

// Taken from the picture's node and not from the component's own, so it is the picture's place
// inside the goal.
Vec2 MissionUI::IconPosition() const {
    return _missionImage->GetNode().WorldPosition();
}

void MissionUI::Celebrate() {
    _missionParticle->Play();
    _animator->Play("Land");
}

void ItemUI::Declare(Declaration<ItemUI>& d) {
    d.Field("itemButton", &ItemUI::_itemButton);
    d.Field("itemButtonImage", &ItemUI::_itemButtonImage);
    d.Field("rockImage", &ItemUI::_rockImage);
    d.Field("itemImage", &ItemUI::_itemImage);
    d.Field("itemNum", &ItemUI::_itemNum);
    d.Field("itemNumText", &ItemUI::_itemNumText);
    d.Field("itemBuyImage", &ItemUI::_itemBuyImage);
    // Unlike the fields above, this one is bound as optional. SetSelected uses it directly, so
    // call that on an item that has it.
    d.Optional("itemBackgroudButton", &ItemUI::_itemBackgroudButton);
}
GH_COMPONENT(ItemUI);

// Hides both the count and the buy mark, even when unlocking. An unlocked button therefore needs a
// SetCount afterwards to show either of them.
void ItemUI::SetLocked(bool isLocked) {
    _itemButton->SetInteractable(!isLocked);
    // The sprite list holds the locked look at 0 and the unlocked one at 1; at() throws if either
    // is absent.
    _itemButtonImage->sprite = DesignData::Instance().LockButtonUISprite.at(isLocked ? 0 : 1);
    _rockImage->SetActive(isLocked);
    _itemImage->SetActive(!isLocked);
    _itemNum->SetActive(false);
    _itemBuyImage->SetActive(false);
}

void ItemUI::SetCount(int count) {
    constexpr int kMostShown = 999;
    // The cap affects the text alone: 1500 reads "999". A count of 0 or less still sets the text,
    // but its node is hidden below and the buy mark takes its place.
    _itemNumText->SetText(std::to_string(std::min(count, kMostShown)));
    _itemNum->SetActive(count > 0);
    _itemBuyImage->SetActive(count <= 0);
}

void ItemUI::SetSelected(bool isSelected) {
    _itemBackgroudButton->SetActive(isSelected);
}

void ItemCancelArea::Declare(Declaration<ItemCancelArea>& d) {
    d.Field("_screen", &ItemCancelArea::_screen);
    d.Field("_isOnPress", &ItemCancelArea::_isOnPress);
}
GH_COMPONENT(ItemCancelArea);

void ItemCancelArea::OnPointerDown(const PointerEvent&) {
    // The flag chooses one of the two events, so a single press and its release do not both
    // cancel.
    if (_isOnPress) _screen->CancelItem();
}

// The item goes back unless the release ends on the cell where the touch began, as after a drag or a press
// off the board.
void ItemCancelArea::OnPointerUp(const PointerEvent&) {
    if (!_isOnPress && !QelStageManager::Instance().IsReleaseOnTouchedCell()) _screen->CancelItem();
}

}  // namespace gh
