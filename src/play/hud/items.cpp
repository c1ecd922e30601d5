/*
 * Runs the item buttons of ScreenGame: their locks and counts, the selection of one item, and the
 * glow that recommends one. A click on an owned item leads to SelectItem, which records the type
 * in the stage manager and shows the item's name and explanation. CloseItemView undoes that,
 * either when one is used up in SetItemBackgroundActive or when the player cancels. The glow's
 * index outlives a selection, so that cancelling can light it again.
 */
#include "core/game/design_data.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/draw/drawables/image.h"
#include "engine/effects/particle_system.h"
#include "engine/text/text.h"
#include "play/hud/screen_game.h"
#include "play/hud/widgets.h"
#include "play/qel_stage_manager.h"

namespace gh {
namespace {

int Owned(int index) {
    return PlayerInfo::Instance().ItemCount(static_cast<ITEM_TYPE>(index));
}

}  // namespace

void ScreenGame::ItemRefresh() {
    const LevelDesignSetting& tuning = GameManager::Instance().LevelDesignSettings();
    if (!tuning.IsUseMainScene()) return;
    // The stored stage number is one lower than the numbers in ItemStartTime: with a start of 5, a
    // stored 3 gives 4 and stays locked, while 4 gives 5 and unlocks. Widening first keeps the
    // addition from overflowing.
    const std::int64_t stageNumber = std::int64_t{PlayerInfo::Instance().InGameStageNum()} + 1;
    for (int i = 0; i < std::ssize(_itemUI); ++i) {
        const bool isLocked = stageNumber < tuning.ItemStartTime().at(i);
        _itemUI[i]->SetLocked(isLocked);
        if (!isLocked) _itemUI[i]->SetCount(Owned(i));
    }
}

void ScreenGame::OnClickItem(int index) {
    if (!_manager->IsWaitingForMove()) return;
    SoundManager::PlaySound(_soundButton);
    // Asked before the count is looked at, so the manager can turn a click down even when none is
    // owned.
    if (!_manager->OnItemButton(static_cast<ITEM_TYPE>(index))) return;
    if (Owned(index) < 1) return ShowPopup("PopupMoveMore", index + 1);
    SelectItem(index);
}

void ScreenGame::SetItemNum(int index, int num, bool isClick) {
    _itemUI.at(index)->SetCount(num);
    if (isClick) SelectItem(index);
}

void ScreenGame::SelectItem(int index) {
    // False hides the glow but keeps its index for ContinueRecommendItem.
    EndRecommendItem(false);
    _itemUI.at(index)->SetSelected(true);
    _manager->ItemType = static_cast<ITEM_TYPE>(index);
    _itemBackground->SetActive(true);
    _renderCamera->SetActive(!_manager->IsTuto());
    SetItemTutoUI(index);
}

void ScreenGame::SetItemTutoUI(int index) {
    _itemTuto->SetActive(true);
    _itemImage->sprite = DesignData::Instance().ItemSprite.at(index);
    // The texts are found by offset, so the ids after HAMMER and HAMMER_EXP must follow the order
    // of the items: index 2 reads HAMMER + 2.
    _itemName->SetText(XmlLocalization::GetValue(ToInt(TEXT_TYPE::HAMMER) + index));
    _itemExp->SetText(XmlLocalization::GetValue(ToInt(TEXT_TYPE::HAMMER_EXP) + index));
}

void ScreenGame::CloseItemView() {
    _manager->ItemType = ITEM_TYPE::ITEM_NONE;
    _itemBackground->SetActive(false);
    _itemTuto->SetActive(false);
    _renderCamera->SetActive(false);
    for (const Ref<ItemUI>& item : _itemUI) item->SetSelected(false);
}

// Uses up one of the item: the selection is closed, the player's count drops by one, and the
// button shows the count as read back from PlayerInfo.
void ScreenGame::SetItemBackgroundActive(int index) {
    CloseItemView();
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetItemCount(static_cast<ITEM_TYPE>(index), Owned(index) - 1);
    SetItemNum(index, Owned(index), false);
    GameManager::Instance().LogEvent(
        "Item", {{fmt::format("ItemStageNo{}", index + 1), std::to_string(player.InGameStageNum())}});
}

void ScreenGame::OnClickCancelItem() {
    if (!_manager->IsTuto()) SoundManager::PlaySound(_soundButton);
    CancelItem();
}

void ScreenGame::CancelItem() {
    // The check stands here as well as in the click handler because Backkey also calls this
    // method.
    if (_manager->IsTuto()) return;
    ContinueRecommendItem();
    CloseItemView();
}

void ScreenGame::SetRecommendItem(int index) {
    EndRecommendItem(true);
    // The old recommendation is already gone by now, so an index past the end leaves none. A
    // negative one does too, as ContinueRecommendItem ignores it.
    if (index >= std::ssize(_recommendItem)) return;
    _nowRecommendItemIndex = index;
    ContinueRecommendItem();
}

void ScreenGame::EndRecommendItem(bool isReset) {
    if (_nowRecommendItemIndex < 0) return;
    _recommendItem[_nowRecommendItemIndex]->GetNode().SetActive(false);
    if (isReset) _nowRecommendItemIndex = -1;
}

void ScreenGame::ContinueRecommendItem() {
    if (_nowRecommendItemIndex < 0) return;
    ParticleSystem& glow = *_recommendItem[_nowRecommendItemIndex];
    glow.GetNode().SetActive(true);
    glow.Play();
}

}  // namespace gh
