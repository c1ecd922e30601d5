/*
 * Writes a popup's title, description and button text in the current language, and hands the
 * request to show the other game on to GameManager after a click sound.
 */
#include "core/ui/dialogs/popup_portal.h"

#include "core/game/game_manager.h"
#include "core/texts/xml_localization.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"

namespace gh {

void PopupPortal::Declare(Declaration<PopupPortal>& d) {
    d.Base<UIScreen>();
    d.Field("_txtTitle", &PopupPortal::_txtTitle);
    d.Field("_txtDesc", &PopupPortal::_txtDesc);
    d.Field("_txtButton", &PopupPortal::_txtButton);
    d.Handler("ShowTarnwick", &PopupPortal::ShowTarnwick);
}
GH_COMPONENT(PopupPortal);

// The texts are set here and not at each showing, so a later change of language does not reach
// them by itself.
void PopupPortal::OnStarted() {
    _txtTitle->SetText(XmlLocalization::GetValue(TEXT_TYPE::PORTAL_TITLE));
    _txtDesc->SetText(XmlLocalization::GetValue(TEXT_TYPE::PORTAL_DESC_TWK));
    _txtButton->SetText(XmlLocalization::GetValue(TEXT_TYPE::PORTAL_BUTTON));
}

void PopupPortal::ShowTarnwick() {
    SoundManager::PlaySound(_soundButton);
    GameManager::Instance().ShowTarnwick();
}

}  // namespace gh
