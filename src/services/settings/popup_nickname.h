#pragma once

#include <string_view>

#include "core/ui/screens/ui_screen.h"

namespace gh {

class Button;
class InputField;

class PopupNickname final : public UIScreen {
public:
    static void Declare(Declaration<PopupNickname>& d);
    // Whether the player may ask for that name. The backend still refuses one that is taken.
    static bool IsAcceptable(std::string_view name);

    void Close() override { CloseWithoutSound(); }
    void ChangeText();
    void OnClickOkBtn() { StartRoutine(ChangeName()); }

private:
    void OnShown() override;
    Routine ChangeName();
    void Finish(bool isDefaultName);

    Ref<Button> _btnOk;
    Ref<InputField> _nickNameIF;
};

}  // namespace gh
