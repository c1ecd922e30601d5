/*
 * Common base of the shop popups: it shows the refund button or hides it at each showing,
 * depending on IsKor, and opens the Store's refund page when asked.
 */
#include "meta/shop/store_popup.h"

#include "core/game/game_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/template/declaration.h"
#include "platform/outside/store.h"

namespace gh {

void StorePopup::Declare(Declaration<StorePopup>& d) {
    d.Base<UIScreen>();
    d.Field("_goBtnRefundRetail", &StorePopup::_goBtnRefundRetail);
    d.Handler("ShowRefundDetails", &StorePopup::ShowRefundDetails);
}

void StorePopup::OnShown() {
    _goBtnRefundRetail->SetActive(GameManager::Instance().IsKor());
}

void StorePopup::ShowRefundDetails() {
    SoundManager::PlaySound(_soundButton);
    World::Current().Service<Store>().OpenRefundPage();
}

}  // namespace gh
