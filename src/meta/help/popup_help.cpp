/*
 * Shows one help page, with title, text and picture picked by a HelpType. Show passes the type as
 * extra1, SetExtraValue fills the popup from it, and the continue button goes by the type kept
 * there: it leads on to PopupRetry, or just closes the streak page.
 */
#include "meta/help/popup_help.h"

#include <array>

#include "core/texts/xml_localization.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"

namespace gh {
namespace {

struct Page {
    int title;
    int description;
};
// Text ids, by HelpType.
constexpr std::array<Page, static_cast<int>(HelpType::Cnt)> kPages{
    {{28, 29}, {17, 18}, {57, 85}, {40, 41}, {20, 25}, {39, 86}, {27, 82}}};
constexpr int kStreakButtonText = 220;

}  // namespace

void PopupHelp::Declare(Declaration<PopupHelp>& d) {
    d.Base<UIScreen>();
    d.Field("_titleText", &PopupHelp::_titleText);
    d.Field("_descText", &PopupHelp::_descText);
    d.Field("_buttonText", &PopupHelp::_buttonText);
    d.Field("_popupBoxBG", &PopupHelp::_popupBoxBG);
    d.Field("_helpImages", &PopupHelp::_helpImages);
    d.Handler("OnClickExitBtn", &PopupHelp::Close);
    d.Handler("OnClickContinueBtn", &PopupHelp::OnClickContinueBtn);
}
GH_COMPONENT(PopupHelp);

void PopupHelp::Show(HelpType type, bool isSwap) {
    UIManager::Instance().ShowPopup("PopupHelp", isSwap, static_cast<int>(type));
}

// Seven pages exist, so 0 to 6 stand as given, while -1, Cnt (7) and None (8) turn into Star.
void PopupHelp::SetExtraValue(int extra1, int /*extra2*/) {
    // A page that does not exist explains the stars, which is never out of place.
    _helpType = extra1 >= 0 && extra1 < std::ssize(kPages) ? static_cast<HelpType>(extra1) : HelpType::Star;
    const auto page = static_cast<std::size_t>(_helpType);
    const bool isStreak = _helpType == HelpType::WinningStreak;

    _popupBoxBG->SetActive(!isStreak);
    _buttonText->SetText(isStreak ? XmlLocalization::GetValue(kStreakButtonText)
                                  : XmlLocalization::GetValue(TEXT_TYPE::CONTINUE));
    _titleText->SetText(XmlLocalization::GetValue(kPages[page].title));
    _descText->SetText(XmlLocalization::GetValue(kPages[page].description));
    // Goes by the number of pictures, not of pages, so a shorter list is not read past its end.
    for (std::size_t i = 0; i < _helpImages.size(); ++i) _helpImages[i]->SetActive(i == page);
}

void PopupHelp::OnClickContinueBtn() {
    if (_helpType == HelpType::WinningStreak) return Close();
    SoundManager::PlaySound(_soundButton);
    // The open popups are closed first, as CloseAllPopup after ShowPopup would take PopupRetry
    // away too.
    UIManager::Instance().CloseAllPopup();
    UIManager::Instance().ShowPopup("PopupRetry", true, 1);
}

}  // namespace gh
