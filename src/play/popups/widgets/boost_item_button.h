#pragma once

#include <vector>

#include "core/constants/enums.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace gh {

class Button;
class Image;
class PopupRetry;
class Text;

// Chooses whether one booster goes onto the board. The choice is kept in GameManager::StageBoostItem and
// ReduceBoostItem until the stage starts.
class BoostItemButton final : public Component {
public:
    static void Declare(Declaration<BoostItemButton>& d);

    // `extraValue` is the popup's mode.
    void InitBoostButton(PopupRetry& popupRetry, int boostIndex, int extraValue, bool recommendFlag);
    // After a purchase. With `isCick` the booster is also chosen.
    void SetBoostNum(int num, bool isCick);

private:
    enum class State { Locked, Timed, Counted };

    void OnShown() override;
    void OnCickBoostItemBtn();
    void Choose(bool isChosen);
    void ShowMarks(bool isChosen, bool isOwned);
    Routine SetTime();
    int GetRemianTime() const;
    BOOST_TYPE Boost() const { return static_cast<BOOST_TYPE>(_boostIndex); }

    Ref<Image> _buttonBackground;
    Ref<Button> _button;
    std::vector<Ref<Node>> _mainImages;  // the booster, the lock
    Ref<Node> _recommend, _time, _num, _select, _buy;
    Ref<Text> _timeText, _numText;
    AudioClip _soundButton;

    Ref<PopupRetry> _popupRetry;
    int _boostIndex = 0;
    int _extraValue = 0;
    State _state = State::Locked;
};

}  // namespace gh
