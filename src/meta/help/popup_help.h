#pragma once

#include <vector>

#include "core/ui/screens/ui_screen.h"

namespace gh {

class Text;

enum class HelpType { BlockBreak, Star, SafeBox, Race, Ranking, GoldPass, WinningStreak, Cnt, None };

// What a feature is about, in a picture and a few lines. extra1 is the HelpType.
class PopupHelp final : public UIScreen {
public:
    static void Declare(Declaration<PopupHelp>& d);
    static void Show(HelpType type, bool isSwap = true);

    void SetExtraValue(int extra1, int extra2) override;
    void OnClickContinueBtn();

private:
    HelpType _helpType = HelpType::None;
    Ref<Text> _titleText;
    Ref<Text> _descText;
    Ref<Text> _buttonText;
    Ref<Node> _popupBoxBG;
    std::vector<Ref<Node>> _helpImages;  // by HelpType
};

}  // namespace gh
