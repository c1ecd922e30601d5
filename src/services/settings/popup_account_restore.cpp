/*
 * Shows when the deletion was asked for and how long it can still be undone, then carries out the
 * player's choice. Restoring runs a backend script and closes the popup on success; giving up
 * forgets the profile, signs out and returns to the title.
 */
#include "services/settings/popup_account_restore.h"

#include <chrono>

#include "core/constants/constant_data.h"
#include "core/game/game_manager.h"
#include "core/texts/xml_localization.h"
#include "core/ui/dialogs/popup_alert.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "services/account/playfab_manager.h"
#include "services/account/social_listener.h"
#include "services/device/device_time.h"

namespace gh {
namespace {

// A refusal by the backend raises no alert here; other errors show their code.
void OnAccountRestoreFailed(const BackendError& error) {
    if (!error.IsRefusal()) PopupAlert::Show(PopupAlert::PopupType::NetworkError, error.code);
}

}  // namespace

void PopupAccountRestore::Declare(Declaration<PopupAccountRestore>& d) {
    d.Base<UIScreen>();
    d.Field("_txtDesc", &PopupAccountRestore::_txtDesc);
    d.Handler("RestoreAccount", &PopupAccountRestore::RestoreAccount);
    d.Handler("Cancel", &PopupAccountRestore::Cancel);
}
GH_COMPONENT(PopupAccountRestore);

void PopupAccountRestore::OnShown() {
    using namespace std::chrono;
    const GameManager& game = GameManager::Instance();
    const std::tm asked = LocalCalendar(DeviceTimeOf(game.AccountDeleteRegistTime));
    // The whole day of expiry still counts: an expiry at second 200000 lies in day 2, so the end
    // is the start of day 3, second 259200.
    const seconds end = floor<days>(seconds(DeviceTimeOf(game.AccountExpireTime))) + days(1);
    // Stops at zero, so an expiry already past does not show negative numbers.
    const seconds left = std::max(end - seconds(DeviceNow()), 0s);

    // With 159200 seconds left this gives 1 day, 20 hours and 13 minutes; the odd seconds are
    // dropped. tm_year counts from 1900 and tm_mon from 0.
    _txtDesc->SetText(XmlLocalization::Format(
        TEXT_TYPE::SETTINGS_ACCOUNT_RESTORE_DESC,
        fmt::format("{}.{}.{}", asked.tm_year + 1900, asked.tm_mon + 1, asked.tm_mday), left / days(1),
        left % days(1) / 1h, left % 1h / 1min));
}

void PopupAccountRestore::RestoreAccount() {
    SoundManager::PlaySound(_soundButton);
    PlayFabManager& backend = PlayFabManager::Instance();
    if (!backend.isSignin) return OnAccountRestoreFailed({BackendError::kNotSignedIn});
    // Success needs this popup, so it is guarded by WhileAlive. The failure handler is a free
    // function and uses nothing of the popup.
    backend.ExecuteCloudScript("cancelDeletePlayerAccount",
                               WhileAlive(this, [this](const nlohmann::json&) { OnAccountRestoreSuccess(); }),
                               OnAccountRestoreFailed, false, {});
}

void PopupAccountRestore::OnAccountRestoreSuccess() {
    GameManager::Instance().IsAccountRedrawal = false;
    if (IsShown()) Close();
}

void PopupAccountRestore::Cancel() {
    ForgetProfile();
    PlayFabManager::Instance().SignOut();
    UIManager::Instance().ChangeScene(ConstantData::SCENE_TITLE);
}

}  // namespace gh
