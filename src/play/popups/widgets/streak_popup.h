#pragma once

#include "play/popups/widgets/stage_popup.h"

namespace gh {

class Image;
class Text;

// The popups before and after an attempt: a title, the streak gauge, and a main button that Space and Return
// press too. Their buttons wait for the gauge, and only the first one that leaves counts.
class StreakPopup : public StagePopup {
public:
    static void Declare(Declaration<StreakPopup>& d);

    bool IsEndEffect() const { return !_gaugeEffect.IsRunning(); }
    bool IsWaitingForAnswer() const override { return !_isLeaving && IsEndEffect(); }

protected:
    // A subclass that overrides this calls it too.
    void OnShown() override;
    virtual void OnClickMainButton() = 0;

    // The level test shows its own stage in place of that number.
    void ShowStage(int stageNumber, int level);
    // The player's streak. When `from` is another, the gauge runs from there.
    void ShowStreak(int from);
    static int ShownStreak();

    // True for the one press that may leave.
    bool BeginLeaving();

private:
    void OnHidden() override;
    Routine WinningStreakEffect(int from, int to);
    void SetGauge(float streak, int label);

    std::vector<Ref<Node>> _levelBackground;
    Ref<Text> _popupTitleText;
    Ref<Node> _winningStreak;
    Ref<Image> _fillImage;
    Ref<Text> _fillText;

    RoutineHandle _gaugeEffect;
    bool _isLeaving = false;
};

}  // namespace gh
