/*
 * Writes the displayed amount of gold or stars and follows its changes while the counter is shown.
 * The type picks the signal, the starting value and what a click does.
 */
#include "meta/currency/currency_counter.h"

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/sound/sound_manager.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "meta/help/popup_help.h"

namespace gh {

void CurrencyCounter::Declare(Declaration<CurrencyCounter>& d) {
    d.Custom("_type", [](CurrencyCounter& counter, const Value& value, const FieldContext&) {
        // The names stand in the order of the enum, because the choice is cast straight to
        // CurrencyType.
        counter._type = static_cast<CurrencyType>(ReadChoice(value, {"GOLD", "STAR"}));
    });
    d.Field("_txtCount", &CurrencyCounter::_txtCount);
    d.Field("_soundButton", &CurrencyCounter::_soundButton);
    d.Handler("OnClick", &CurrencyCounter::OnClick);
}
GH_COMPONENT(CurrencyCounter);

// Adding and removing the listener both go through here, so _type must not change while the
// counter is shown.
Signal<int>& CurrencyCounter::Changes() const {
    PlayerInfo& player = PlayerInfo::Instance();
    return _type == CurrencyType::GOLD ? player.OnGoldChanged : player.OnStarChanged;
}

void CurrencyCounter::OnShown() {
    Changes().Add(this, [this](int value) { RefreshIntCount(value); });
    const PlayerInfo& player = PlayerInfo::Instance();
    // The signal reports changes alone, so the amount at this moment is written by hand.
    RefreshIntCount(_type == CurrencyType::GOLD ? player.DisplayGold() : player.DisplayStar());
}

void CurrencyCounter::RefreshIntCount(int value) {
    _txtCount->SetText(std::to_string(value));
}

void CurrencyCounter::OnClick() {
    SoundManager::PlaySound(_soundButton);
    // Gold just clicks. Stars also open their help page, except during the tutorial.
    if (_type == CurrencyType::STAR && !GameManager::Instance().IsTutorial) PopupHelp::Show(HelpType::Star);
}

}  // namespace gh
