#pragma once

#include <string>
#include <vector>

#include "core/ui/screens/ui_screen.h"
#include "core/ui/widgets/show_only.h"

namespace gh {

class LevelDesignSetting;
class QelStage;

// "X3"
std::string TimesText(int count);

// What the popups around a stage have in common: the ways out of it.
class StagePopup : public UIScreen {
public:
    // False while it moves or leaves, and for a banner, which goes by itself.
    virtual bool IsWaitingForAnswer() const { return true; }

protected:
    static const LevelDesignSetting& Design();
    // The level test has no main screen to go back to: it loads stage after stage in place.
    static bool IsLevelTest();
    static void LoadNextTestStage();

    // Null outside the play scene, and between stages.
    static QelStage* FindStage();
    static int RedBlocksDestroyed();
    // Takes away the dimming that the game screen lays under the end of a stage.
    static void UndimGameScreen();
    static void HideBanner();
    static void GoToMainScene();
    // In retry mode.
    static void OpenRetry();

    void PlayClick() const;
};

}  // namespace gh
