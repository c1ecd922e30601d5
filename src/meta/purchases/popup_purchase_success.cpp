/*
 * Plays a sound and binds the confirm keys while the popup is up, then on closing settles what
 * waits in GameManager::TempRewards. Outside the play scene the waiting rewards move on to
 * Rewards; in the play scene one entry is dropped and the displayed gold is brought up to the real
 * balance.
 */
#include "meta/purchases/popup_purchase_success.h"

#include "core/constants/constant_data.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/screens/input_manager.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/template/declaration.h"

namespace gh {

void PopupPurchaseSuccess::Declare(Declaration<PopupPurchaseSuccess>& d) {
    d.Base<UIScreen>();
}
GH_COMPONENT(PopupPurchaseSuccess);

void PopupPurchaseSuccess::OnShown() {
    SoundManager::PlaySound(_soundPopup);
    InputManager::Instance().AddConfirmKeys(this, [this] { Close(); });
}

void PopupPurchaseSuccess::OnHidden() {
    // The key handler captures this popup, so it has to go once the popup is hidden, or a confirm
    // key would still call Close.
    InputManager::Instance().keyEvent.Remove(this);
}

void PopupPurchaseSuccess::Close() {
    if (!_isAmination) return UIScreen::Close();

    GameManager& game = GameManager::Instance();
    if (World::Current().SceneName() != ConstantData::SCENE_PLAY) {
        // Moved front first, so the order of purchase is kept.
        for (; !game.TempRewards.empty(); game.TempRewards.pop()) game.Rewards.push(game.TempRewards.front());
        return UIManager::Instance().CloseAllPopup();
    }

    // A stage has no reward panel: its counters just catch up.
    if (!game.TempRewards.empty()) game.TempRewards.pop();
    PlayerInfo::Instance().SetDisplayGold(PlayerInfo::Instance().Gold());
    if (game.ItemRefresh) game.ItemRefresh();
    UIScreen::Close();
}

}  // namespace gh
