/*
 * Runs a panel of cheat buttons. SetExtraValue resets it for the current scene, a button press
 * records and tints one kind, and OK checks the value and passes both to ApplyCheat. The ending
 * that comes back decides in End what follows the closing of the panel: nothing, a result popup, a
 * stage load or a change to the main scene. Two more handlers toggle the frame rate overlay and
 * open the record inspector.
 */
#include "devtools/popup_cheat.h"

#include <algorithm>

#include "core/constants/constant_data.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/screens/ui_manager.h"
#include "devtools/fps_check.h"
#include "engine/base/numbers.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "engine/ui/input_field.h"
#include "play/qel_stage_manager.h"
#include "services/account/playfab_manager.h"

namespace gh {
namespace {

constexpr char kLogSource[] = "PopupCheat";
// An index into _cheatButtons, counted from 0, so the template has to keep that button in this
// place.
constexpr std::size_t kButtonThatNeedsSignIn = 13;
constexpr Color kChosen{0, 1, 0, 1};

}  // namespace

void PopupCheat::ScenePerCheat::Declare(Declaration<ScenePerCheat>& d) {
    d.Field("sceneName", &ScenePerCheat::sceneName);
    d.Field("CheatGroup", &ScenePerCheat::CheatGroup);
}

void PopupCheat::CheatButtonStruct::Declare(Declaration<CheatButtonStruct>& d) {
    d.Field("kind", &CheatButtonStruct::kind);
    d.Field("cheatGameObject", &CheatButtonStruct::cheatGameObject);
    d.Field("cheatImage", &CheatButtonStruct::cheatImage);
}

void PopupCheat::Declare(Declaration<PopupCheat>& d) {
    d.Base<UIScreen>();
    d.Field("_showInputValueCheat", &PopupCheat::_showInputValueCheat);
    d.Field("_sceneTitleText", &PopupCheat::_sceneTitleText);
    d.Field("_scenePerCheats", &PopupCheat::_scenePerCheats);
    d.Field("_cheatButtons", &PopupCheat::_cheatButtons);
    d.Field("_inputValueGameObject", &PopupCheat::_inputValueGameObject);
    d.Field("_inputValueIF", &PopupCheat::_inputValueIF);
    d.Field("_raceCheatText", &PopupCheat::_raceCheatText);
    d.Field("_gpgsText", &PopupCheat::_gpgsText);
    d.Field("_blockMissionText", &PopupCheat::_blockMissionText);
    d.Field("_piggyBoxText", &PopupCheat::_piggyBoxText);
    d.Handler("OnClickCheatButton", &PopupCheat::OnClickCheatButton);
    d.Handler("OnClickOkButton", &PopupCheat::OnClickOkButton);
    d.Handler("OnClickOverlay", &PopupCheat::OnClickOverlay);
    d.Handler("OnClickInspector", &PopupCheat::OnClickInspector);
}
GH_COMPONENT(PopupCheat);

// Both arguments are ignored. This clears what an earlier use may have left, namely the selection,
// the tints and the value field, and it takes the scene name that End compares later.
void PopupCheat::SetExtraValue(int, int) {
    _selectedCheatKind = CheatKind::None;
    _nowSceneName = World::Current().SceneName();
    _sceneTitleText->SetPlainText(_nowSceneName + "/");
    _inputValueGameObject->SetActive(false);
    for (const CheatButtonStruct& button : _cheatButtons) button.cheatImage->color = kWhite;
    // With fewer than 14 buttons in the template at() throws, where plain indexing would read past
    // the end.
    _cheatButtons.at(kButtonThatNeedsSignIn).cheatGameObject->SetActive(PlayFabManager::Instance().isSignin);
    for (const ScenePerCheat& group : _scenePerCheats) {
        group.CheatGroup->SetActive(group.sceneName == _nowSceneName);
    }
    if (_nowSceneName == ConstantData::SCENE_MAIN) ShowToggles();
}

// The race, mission and box labels name what a press would bring about, not the present state:
// while the race event is enabled, its label reads "Race Off".
void PopupCheat::ShowToggles() const {
    const PlayerInfo& player = PlayerInfo::Instance();
    _raceCheatText->SetText(player.IsRaceEventEnabled() ? "Race Off" : "Race On");
    _gpgsText->SetText(PlayFabManager::Instance().isSignin ? "GPGS Logout" : "GPGS Login");
    _blockMissionText->SetText(player.IsRunningBlockBreakMission() ? "Block Mission Off"
                                                                   : "Block Mission On");
    _piggyBoxText->SetText(player.IsSafeboxEnabled() ? "Piggy Box Off" : "Piggy Box On");
}

// If two buttons share a kind, the first one is found, and so only that one is ever tinted.
Ref<Image> PopupCheat::GetCheatImage(CheatKind kind) const {
    const auto button = std::ranges::find(_cheatButtons, kind, &CheatButtonStruct::kind);
    return button == _cheatButtons.end() ? nullptr : button->cheatImage;
}

bool PopupCheat::IsShowInputValue(CheatKind kind) const {
    return std::ranges::count(_showInputValueCheat, kind) > 0;
}

void PopupCheat::OnClickCheatButton(int kind) {
    // This has to come before the selection changes, since the old kind is what finds the button
    // that is still tinted.
    if (const Ref<Image> previous = GetCheatImage(_selectedCheatKind)) previous->color = kWhite;
    _selectedCheatKind = static_cast<CheatKind>(kind);
    _inputValueGameObject->SetActive(IsShowInputValue(_selectedCheatKind));
    const Ref<Image> image = GetCheatImage(_selectedCheatKind);
    if (!image) return DebugLogError(kLogSource, "Cheat Array Error.");
    image->color = kChosen;
}

void PopupCheat::OnClickOkButton() {
    if (_selectedCheatKind == CheatKind::None) {
        return DebugLogError(kLogSource, "Not select cheat. Plesse select cheat.");
    }
    // A kind without an input gets "0", so that it can take the same path as the others.
    // IsCheatValueInRange therefore has to accept 0 for such a kind.
    const std::string text = IsShowInputValue(_selectedCheatKind) ? _inputValueIF->GetText() : "0";
    if (text.empty()) return DebugLogError(kLogSource, "Please enter value.");
    const std::optional<int> value = ParseInt(text);
    // The failed parse is tested first, because the range check dereferences `value`.
    if (!value || !IsCheatValueInRange(_selectedCheatKind, *value)) {
        return DebugLogError(kLogSource, "'{}' is no value for this cheat.", text);
    }
    // The cheat is applied before the panel closes, because its result picks the ending. The early
    // returns above leave the panel open with its selection, so the value can be corrected.
    End(ApplyCheat(_selectedCheatKind, *value));
}

// Cases that return are finished. Those that break go on to the main scene: Reload, ReloadInMain
// when the panel was opened in the main scene, and LoadStage when there is no stage manager.
void PopupCheat::End(CheatEnding ending) const {
    UIManager& ui = UIManager::Instance();
    ui.ClosePopup(UIScreens::POPUP_CHEAT);
    switch (ending) {
        case CheatEnding::Close: return;
        case CheatEnding::ShowResult: return ui.ShowPopup(UIScreens::POPUP_END, true);
        case CheatEnding::LoadStage:
            if (QelStageManager* manager = QelStageManager::Find()) {
                return manager->LoadStage(GameManager::Instance().LoopStageNum());
            }
            break;
        case CheatEnding::ReloadInMain:
            if (_nowSceneName != ConstantData::SCENE_MAIN) return;
            break;
        case CheatEnding::Reload: break;
    }
    ui.ChangeScene(ConstantData::SCENE_MAIN);
}

// The overlay outlasts scene changes and this panel, so the world is searched for it on each press
// instead of a flag being kept here.
void PopupCheat::OnClickOverlay() {
    if (const Ref<FPSCheck> overlay = World::Current().FindComponent<FPSCheck>()) {
        overlay->GetNode().Destroy();
    } else {
        Template::Find("Developer/Overlay").Instantiate(nullptr);
    }
}

void PopupCheat::OnClickInspector() {
    UIManager::Instance().ChangeScene("DataParsingScene");
}

}  // namespace gh
