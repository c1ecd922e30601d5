#pragma once

#include <vector>

#include "core/ui/screens/ui_screen.h"

namespace gh {

class Button;
class CareerPanel;
class Image;
class ParticleSystem;
class Text;

// The list of rooms, from the ground up. Choosing one shows it, after fetching its art if need be.
class PopupCareer final : public UIScreen {
public:
    static void Declare(Declaration<PopupCareer>& d);
    bool Backkey() override;

    // Both take a position in the room order.
    void SetRoomId(int index);
    void SetRoom(int roomIndex);

private:
    void OnShown() override;
    void OnHidden() override;

    Ref<Node> _rtScroll;
    std::vector<Ref<CareerPanel>> _careerPanels;
    Ref<Node> _goDownloadPanel;
    bool _hasUnlocked = false;
};

// One room's card.
class CareerPanel final : public Component {
public:
    static void Declare(Declaration<CareerPanel>& d);

    void RefreshPanelInfo();
    void SetRoom() { _popup->SetRoomId(_roomIndex); }
    Routine Unlock();

private:
    Ref<PopupCareer> _popup;
    int _roomIndex = 0;
    Ref<Button> _btnRoom;
    Ref<Node> _goLock;
    Ref<ParticleSystem> _eftLock;
    Ref<Text> _txtRoomName;
    Ref<Node> _goGage;
    Ref<Image> _imgGage;
    Ref<Text> _txtGage;
    AudioClip _soundUnlock;
};

}  // namespace gh
