#pragma once

#include "core/ui/screens/ui_screen.h"

namespace gh {

class Animator;

// Cheers for three seconds, and then starts the room's closing story.
class PopupRoomComplete final : public UIScreen {
public:
    static void Declare(Declaration<PopupRoomComplete>& d);
    void Close() override;
    bool Backkey() override { return true; }

private:
    void OnShown() override;
    Routine ClosePopup();

    Ref<Animator> _aniCharacter;
    AudioClip _soundPopIn;
};

}  // namespace gh
