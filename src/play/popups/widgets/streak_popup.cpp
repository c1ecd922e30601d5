/*
 * Runs the streak gauge and guards the buttons of the popups built on it. ShowStreak starts a
 * routine that fills the gauge, and while it runs IsWaitingForAnswer is false, so BeginLeaving
 * refuses a press. The first press accepted sets _isLeaving, which blocks later ones until OnShown
 * clears it.
 */
#include "play/popups/widgets/streak_popup.h"

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "core/ui/screens/input_manager.h"
#include "engine/draw/drawables/image.h"
#include "engine/scene/world.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "play/popups/rules/stage_rewards.h"

namespace gh {
namespace {

constexpr float kGaugeSeconds = 0.5f;
constexpr int kLevelTestStreak = 2;

}  // namespace

void StreakPopup::Declare(Declaration<StreakPopup>& d) {
    d.Base<UIScreen>();
    d.Field("_levelBackground", &StreakPopup::_levelBackground);
    d.Field("_popupTitleText", &StreakPopup::_popupTitleText);
    d.Field("_winningStreak", &StreakPopup::_winningStreak);
    d.Field("_fillImage", &StreakPopup::_fillImage);
    d.Field("_fillText", &StreakPopup::_fillText);
}

void StreakPopup::OnShown() {
    _isLeaving = false;
    InputManager::Instance().AddConfirmKeys(this, [this] {
        // A help page or the review request may lie above this popup without hiding it.
        if (IsOnTop()) OnClickMainButton();
    });
}

void StreakPopup::OnHidden() {
    // Takes away the keys added under the same owner in OnShown, whose callback holds this popup.
    // The input manager may already be gone.
    if (InputManager* input = InputManager::Find()) input->keyEvent.Remove(this);
}

void StreakPopup::ShowStage(int stageNumber, int level) {
    ShowOnly(_levelBackground, level);
    const int shown = IsLevelTest() ? GameManager::Instance().StageNum + 1 : stageNumber;
    _popupTitleText->SetText(XmlLocalization::Format(TEXT_TYPE::LEVEL, shown));
}

int StreakPopup::ShownStreak() {
    return IsLevelTest() ? kLevelTestStreak : PlayerInfo::Instance().InGameWinStreakNumZeroToMax();
}

void StreakPopup::ShowStreak(int from) {
    _gaugeEffect.Stop();
    _winningStreak->SetActive(IsStreakCounted());
    // When the streak doesn't count, no routine starts, so the buttons needn't wait.
    if (IsStreakCounted()) _gaugeEffect = StartRoutine(WinningStreakEffect(from, ShownStreak()));
}

Routine StreakPopup::WinningStreakEffect(int from, int to) {
    for (float t = 0; from != to && t <= 1;) {
        // The label keeps the old streak while the bar moves. From 2 to 3 with a longest of 5, the
        // fill goes from 0.4 to 0.6 under "2/5", and then the text turns to "3/5". The last step
        // can carry t past 1, so the call after the loop sets the exact end.
        t += DeltaTime() / kGaugeSeconds;
        SetGauge(Lerp(static_cast<float>(from), static_cast<float>(to), t), from);
        co_await NextFrame{};
    }
    SetGauge(static_cast<float>(to), to);
}

void StreakPopup::SetGauge(float streak, int label) {
    const int longest = Design().MaxWinnigStreakNum();
    _fillImage->fillAmount = longest > 0 ? streak / static_cast<float>(longest) : 0;
    _fillText->SetText(FormatText("{0}/{1}", {std::min(label, longest), longest}));
}

bool StreakPopup::BeginLeaving() {
    if (!IsWaitingForAnswer()) return false;
    _isLeaving = true;
    return true;
}

}  // namespace gh
