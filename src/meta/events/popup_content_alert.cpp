/*
 * Announces one of three live events with its title, picture, text and time limit, and leads on to
 * the start popup. SetExtraValue chooses the event from a number, and OnClick swaps this popup for
 * the next one.
 */
#include "meta/events/popup_content_alert.h"

#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "core/ui/screens/ui_manager.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"

namespace gh {

void PopupContentAlert::Declare(Declaration<PopupContentAlert>& d) {
    d.Base<EventPopup>();
    d.Field("_txtTitle", &PopupContentAlert::_txtTitle);
    d.Field("_imgDescript", &PopupContentAlert::_imgDescript);
    d.Field("_txtDescript", &PopupContentAlert::_txtDescript);
    d.Field("_sprBlockBreak", &PopupContentAlert::_sprBlockBreak);
    d.Field("_sprGoldPass", &PopupContentAlert::_sprGoldPass);
    d.Field("_sprRace", &PopupContentAlert::_sprRace);
    d.Handler("OnClick", &PopupContentAlert::OnClick);
}
GH_COMPONENT(PopupContentAlert);

// The first number is a PopupType. One that is not handled below leaves the texts, picture and
// limit as they were.
void PopupContentAlert::SetExtraValue(int extra1, int /*extra2*/) {
    // Sets the four parts together, so a new event needs one case with one call.
    const auto announce = [this](TEXT_TYPE title, const Sprite& picture, TEXT_TYPE description, int limit) {
        _txtTitle->SetText(XmlLocalization::GetValue(title));
        _imgDescript->sprite = picture;
        _txtDescript->SetText(XmlLocalization::GetValue(description));
        _limitTime = limit;
    };
    using enum TEXT_TYPE;
    const PlayerInfo& player = PlayerInfo::Instance();
    switch (static_cast<PopupType>(extra1)) {
        case PopupType::BlockBreak:
            announce(BLOCK_BREAK_MISSION_TITLE, _sprBlockBreak, BLOCK_BREAK_CONTENT_DESC,
                     player.BlockBreakLimitTime());
            break;
        case PopupType::Goldpass:
            announce(GOLDPASS_TITLE, _sprGoldPass, GOLDPASS_CONTENT_DESC, player.GoldPassLimitTime());
            break;
        case PopupType::Race:
            announce(RACE_EVENT_TITLE, _sprRace, RACE_CONTENT_DESC, player.RaceEventLimitTime());
            break;
    }
    // Comes after the limit is stored and redraws the timer at once, without waiting for the next
    // step.
    SetTime();
}

void PopupContentAlert::OnClick() {
    constexpr int kStartMode = 1;
    // Comes before the new popup is shown, because Close takes whichever popup is on top and would
    // otherwise close the new one.
    Close();
    UIManager::Instance().ShowPopup("PopupRetry", true, kStartMode);
}

}  // namespace gh
