/*
 * Lets the player pick a language and applies it on request. A press on a language button changes
 * only _language and the look of the buttons; the game's language and the profile stay as they are
 * until ApplyLanguage. Closing the popup before that therefore drops the choice.
 */
#include "services/settings/popup_language.h"

#include "core/constants/constant_data.h"
#include "core/profile/player_info.h"
#include "core/ui/screens/ui_manager.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"

namespace gh {

// The language is a template argument because the handlers registered in Declare take no
// parameter: each button gets its own instance.
template <XmlLocalization::Language language>
void PopupLanguage::Choose() {
    SoundManager::PlaySound(_soundButton);
    _language = language;
    RefreshButton();
}

void PopupLanguage::Declare(Declaration<PopupLanguage>& d) {
    d.Base<UIScreen>();
    d.Field("_rtCheck", &PopupLanguage::_rtCheck);
    d.Field("_sprNormal", &PopupLanguage::_sprNormal);
    d.Field("_sprDown", &PopupLanguage::_sprDown);
    d.Field("_imgLanguages", &PopupLanguage::_imgLanguages);
    d.Handler("ApplyLanguage", &PopupLanguage::ApplyLanguage);
    // A new language needs a handler here as well as its image in _imgLanguages.
    d.Handler("SetKo", &PopupLanguage::Choose<Language::ko>);
    d.Handler("SetEn", &PopupLanguage::Choose<Language::en>);
    d.Handler("SetJa", &PopupLanguage::Choose<Language::ja>);
    d.Handler("SetZhs", &PopupLanguage::Choose<Language::zhs>);
    d.Handler("SetZht", &PopupLanguage::Choose<Language::zht>);
    d.Handler("SetDe", &PopupLanguage::Choose<Language::de>);
    d.Handler("SetIt", &PopupLanguage::Choose<Language::it>);
    d.Handler("SetEs", &PopupLanguage::Choose<Language::es>);
    d.Handler("SetFr", &PopupLanguage::Choose<Language::fr>);
    d.Handler("SetId", &PopupLanguage::Choose<Language::id>);
    d.Handler("SetPt", &PopupLanguage::Choose<Language::pt>);
    d.Handler("SetVi", &PopupLanguage::Choose<Language::vi>);
    d.Handler("SetTr", &PopupLanguage::Choose<Language::tr>);
    d.Handler("SetTh", &PopupLanguage::Choose<Language::th>);
    d.Handler("SetRu", &PopupLanguage::Choose<Language::ru>);
    d.Handler("SetHi", &PopupLanguage::Choose<Language::hi>);
}
GH_COMPONENT(PopupLanguage);

void PopupLanguage::OnShown() {
    // Starts from the language in use, which discards a choice left unapplied at an earlier
    // showing.
    _language = XmlLocalization::Instance().m_GameLanguage;
    RefreshButton();
}

void PopupLanguage::RefreshButton() {
    constexpr Vec2 kCheckOffset{-70, 0};
    // The button chosen before is not remembered, so all are reset before one is marked.
    for (const Ref<Image>& button : _imgLanguages) button->sprite = _sprNormal;
    // The list must follow the order of Language. One that is too short makes at() throw.
    Image& chosen = *_imgLanguages.at(ToInt(_language));
    chosen.sprite = _sprDown;
    // The mark sits 70 units to the left: a button at (200, -80) puts it at (130, -80). Both must
    // be anchored alike for this to hold.
    _rtCheck->SetAnchoredPosition(chosen.GetNode().AnchoredPosition() + kCheckOffset);
}

void PopupLanguage::ApplyLanguage() {
    XmlLocalization::SetLanguage(_language);
    // The profile receives the number of the language, so renumbering Language would change what a
    // stored code means.
    PlayerInfo::Instance().SetLanguageCode(ToInt(_language));
    UIManager::Instance().ChangeScene(ConstantData::SCENE_LOGO);
}

}  // namespace gh
