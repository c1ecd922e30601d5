#pragma once

#include "engine/base/geometry.h"
#include "play/popups/widgets/stage_popup.h"

namespace gh {

class Image;

// The menu that fans out of the game screen's gear. Until it has, only the back key works.
class PopupInGameSetting final : public StagePopup {
public:
    static void Declare(Declaration<PopupInGameSetting>& d);
    void SetExtraValue(int extra1, int extra2) override;
    bool IsWaitingForAnswer() const override { return _buttonMoveFinish; }

private:
    Routine ShowAnimation();
    // True once every button is at its place for that step.
    bool MoveButtons(std::size_t step);
    void ShowSwitches();

    void OnClickSettingButon();
    void OnClickExitButton();
    void OnClickBGMButton();
    void OnClickEffectButton();
    void Cheat();

    // By button, then by step of the opening.
    std::vector<std::vector<Vec2>> ButtonPosition{
        {{270, 132}, {270, 260}, {270, 388}, {270, 516}},
        {{270, 4}, {270, 132}, {270, 260}, {270, 388}},
        {{270, 4}, {270, 4}, {270, 132}, {270, 260}},
        {{270, 4}, {270, 4}, {270, 4}, {270, 132}},
    };
    std::vector<Ref<Node>> _buttonArray;
    std::vector<Ref<Node>> _goBGM, _goEffect;  // on, off
    Ref<Image> _backGroundImage;
    Ref<Node> _cheatButton;

    bool _buttonMoveFinish = false;
};

}  // namespace gh
