#pragma once

#include "play/popups/widgets/stage_popup.h"

namespace gh {

class Text;

// A banner that takes no input, and after a moment hands over to whatever follows its news.
class PopupMoveEnd final : public StagePopup {
public:
    // The values of extra1.
    enum class Mode { NoMoves, GameOver, Shuffle };

    static void Declare(Declaration<PopupMoveEnd>& d);
    void SetExtraValue(int extra1, int extra2) override;
    bool Backkey() override { return true; }
    bool IsWaitingForAnswer() const override { return false; }

private:
    void OnShown() override { StartRoutine(ShowAnimation()); }
    Routine ShowAnimation();

    Ref<Text> _popupContentText;
    AudioClip _soundLoss;
    Mode _mode = Mode::NoMoves;
};

}  // namespace gh
