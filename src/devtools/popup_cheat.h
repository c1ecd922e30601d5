/*
 * Declares the cheat panel. Its template fills lists that tie cheat kinds to buttons and scenes to
 * groups, while the selected kind and the scene name are the state that opening, pressing and OK
 * share.
 */
#pragma once

#include <string>
#include <vector>

#include "core/ui/screens/ui_screen.h"
#include "devtools/cheats.h"

namespace gh {

class Image;
class InputField;
class Text;

// A cheat is chosen by its button and carried out by OK. The panel also leads to the other developer tools.
class PopupCheat final : public UIScreen {
public:
    // The group is active only while the current scene's name equals sceneName exactly. Several
    // entries may name the same scene.
    struct ScenePerCheat {
        static void Declare(Declaration<ScenePerCheat>& d);
        std::string sceneName;
        Ref<Node> CheatGroup;
    };
    // The node can be hidden and the image is tinted. Order matters in the list of these, because
    // one button is addressed by its index.
    struct CheatButtonStruct {
        static void Declare(Declaration<CheatButtonStruct>& d);
        CheatKind kind = CheatKind::None;
        Ref<Node> cheatGameObject;
        Ref<Image> cheatImage;
    };

    static void Declare(Declaration<PopupCheat>& d);
    void SetExtraValue(int extra1, int extra2) override;

    // None for a kind without a button.
    Ref<Image> GetCheatImage(CheatKind kind) const;
    // This also decides whether OK reads the input field or takes 0.
    bool IsShowInputValue(CheatKind kind) const;

private:
    void OnClickCheatButton(int kind);
    void OnClickOkButton();
    void OnClickOverlay();
    void OnClickInspector();
    void ShowToggles() const;
    void End(CheatEnding ending) const;

    // A kind that needs a number has to be listed here, or it is carried out with 0.
    std::vector<CheatKind> _showInputValueCheat{CheatKind::GetGold,
                                                CheatKind::GetStar,
                                                CheatKind::GetGoldenKey,
                                                CheatKind::StageMove,
                                                CheatKind::GetBlockMissionNum,
                                                CheatKind::GetPiggyBoxValue,
                                                CheatKind::HousingRoomOpen,
                                                CheatKind::SetRankingScore,
                                                CheatKind::SetAttendance};
    Ref<Text> _sceneTitleText;
    std::vector<ScenePerCheat> _scenePerCheats;
    std::vector<CheatButtonStruct> _cheatButtons;
    Ref<Node> _inputValueGameObject;
    Ref<InputField> _inputValueIF;
    Ref<Text> _raceCheatText, _gpgsText, _blockMissionText, _piggyBoxText;

    // None from opening until the first press, and OK refuses it.
    CheatKind _selectedCheatKind = CheatKind::None;
    std::string _nowSceneName;
};

}  // namespace gh
