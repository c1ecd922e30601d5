#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/ui/screens/ui_screen.h"

namespace gh {

class Button;
class InputField;

// Asks the backend to delete the account after its waiting period, once the player has typed the set word.
class PopupWithdrawal final : public UIScreen {
public:
    static void Declare(Declaration<PopupWithdrawal>& d);

    bool Backkey() override;
    void CheckWithdrawalText();
    void Withdrawal();

private:
    void OnShown() override;
    void OnWithdrawalSuccess(const nlohmann::json& result);
    void OnWithdrawalFailed(int errorCode);

    Ref<InputField> _inputWithdrawalText;
    Ref<Button> _btnOk;
    Ref<Node> _goWaitPanel;
};

}  // namespace gh
