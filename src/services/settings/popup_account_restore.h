#pragma once

#include "core/ui/screens/ui_screen.h"

namespace gh {

class Text;

// Holds the title scene while a deletion is pending, until the player restores the account or gives it up.
class PopupAccountRestore final : public UIScreen {
public:
    static void Declare(Declaration<PopupAccountRestore>& d);

    bool Backkey() override { return true; }
    void RestoreAccount();
    void Cancel();

private:
    void OnShown() override;
    void OnAccountRestoreSuccess();

    Ref<Text> _txtDesc;
};

}  // namespace gh
