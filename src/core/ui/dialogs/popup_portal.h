#pragma once

#include "core/ui/screens/ui_screen.h"

namespace gh {

class Text;

// Points the player to the maker's other game. Its template is "PopupTwk".
class PopupPortal final : public UIScreen {
public:
    static void Declare(Declaration<PopupPortal>& d);

    void ShowTarnwick();

private:
    void OnStarted() override;

    Ref<Text> _txtTitle;
    Ref<Text> _txtDesc;
    Ref<Text> _txtButton;
};

}  // namespace gh
