/*
 * Puts the account deletion request behind a typed word and follows its answer. Each showing
 * starts with empty text and a disabled button, and the text check enables the button on a match.
 * A press raises the wait panel and calls the cloud script. Success stores the deletion state in
 * GameManager and goes to the title scene, while failure shows an alert and lowers the panel.
 */
#include "services/settings/popup_withdrawal.h"

#include "core/constants/constant_data.h"
#include "core/game/game_manager.h"
#include "core/texts/xml_localization.h"
#include "core/ui/dialogs/popup_alert.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/template/declaration.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "platform/net/json_reading.h"
#include "services/account/playfab_manager.h"
#include "services/privacy/ump_manager.h"

namespace gh {

void PopupWithdrawal::Declare(Declaration<PopupWithdrawal>& d) {
    d.Base<UIScreen>();
    d.Field("_inputWithdrawalText", &PopupWithdrawal::_inputWithdrawalText);
    d.Field("_btnOk", &PopupWithdrawal::_btnOk);
    d.Field("_goWaitPanel", &PopupWithdrawal::_goWaitPanel);
    d.Handler("CheckWithdrawalText", &PopupWithdrawal::CheckWithdrawalText);
    d.Handler("Withdrawal", &PopupWithdrawal::Withdrawal);
}
GH_COMPONENT(PopupWithdrawal);

void PopupWithdrawal::OnShown() {
    _inputWithdrawalText->SetText("");
    // Disabled here as well, so the button's state at opening does not depend on a change event
    // from the text field.
    _btnOk->SetInteractable(false);
}

bool PopupWithdrawal::Backkey() {
    // While the wait panel is up this returns true at once and UIScreen is not asked, so its own
    // back handling does not run during a request.
    return _goWaitPanel->IsActive() || UIScreen::Backkey();
}

void PopupWithdrawal::CheckWithdrawalText() {
    // The comparison is exact, so case and spaces count. The expected word comes from the
    // localized texts and can differ by language.
    _btnOk->SetInteractable(_inputWithdrawalText->GetText() ==
                            XmlLocalization::GetValue(TEXT_TYPE::SETTING_WITHDRAWAL_TEXT));
}

void PopupWithdrawal::Withdrawal() {
    SoundManager::PlaySound(_soundButton);
    PlayFabManager& backend = PlayFabManager::Instance();
    // Leaves before the panel is raised. The failure handler lowers it all the same, which changes
    // nothing here.
    if (!backend.isSignin) return OnWithdrawalFailed(BackendError::kNotSignedIn);

    _goWaitPanel->SetActive(true);
    // Both callbacks capture this and may run long after the press, hence the WhileAlive wrapper
    // that ties them to the popup.
    backend.ExecuteCloudScript(
        "registDeletePlayerAccount",
        WhileAlive(this, [this](const nlohmann::json& result) { OnWithdrawalSuccess(result); }),
        WhileAlive(this, [this](const BackendError& error) { OnWithdrawalFailed(error.code); }), false,
        {UmpManager::IsConsentOn() ? "1" : "0"});
}

void PopupWithdrawal::OnWithdrawalSuccess(const nlohmann::json& result) {
    constexpr int kScriptError = 1;
    const std::optional<int> expiry = JsonInt(result, "accountExpireTime");
    // A delivered answer can still be a refusal. A missing error flag counts as no error, but a
    // missing expiry time counts as failure, and both cases are reported as code 1.
    if (JsonBool(result, "error").value_or(false) || !expiry) return OnWithdrawalFailed(kScriptError);

    GameManager& game = GameManager::Instance();
    game.AccountExpireTime = *expiry;
    game.IsAccountRedrawal = true;
    game.AccountDeleteRegistTime = game.UnixTime();
    // Comes last, so that the next scene finds the three GameManager fields already set. The wait
    // panel stays up on this path.
    UIManager::Instance().ChangeScene(ConstantData::SCENE_TITLE);
}

void PopupWithdrawal::OnWithdrawalFailed(int errorCode) {
    PopupAlert::Show(PopupAlert::PopupType::NetworkError, errorCode);
    _goWaitPanel->SetActive(false);
}

}  // namespace gh
