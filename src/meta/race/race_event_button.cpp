/*
 * Runs the race button on two clocks: OnStep calls SetTime for the countdown, while PollRoutine
 * refreshes the race each second and hands the outcome to ShowEventAlert. _isSetFinish latches the
 * change from countdown to result, so ShowResult runs once per showing. _alertCoroutine tells
 * whether a callout is already up, so that two of them never compete for _goAlert.
 */
#include "meta/race/race_event_button.h"

#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "core/ui/widgets/time_text.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"
#include "meta/events/progress.h"

namespace gh {
namespace {

// Empty when no rival holds that place.
std::string RivalInPlace(std::int64_t rank) {
    const std::vector<RaceEventInfo>& racers = PlayerInfo::Instance().RaceEventInfoList;
    // Starts at 1 because entry 0 is the player.
    for (std::size_t i = 1; i < racers.size(); ++i) {
        if (racers[i].Rank == rank) return racers[i].Name;
    }
    return {};
}

}  // namespace

void RaceEventButton::Declare(Declaration<RaceEventButton>& d) {
    d.Base<EventButton>();
    d.Field("_imgIdleIcon", &RaceEventButton::_imgIdleIcon);
    d.Field("_imgRankIcon", &RaceEventButton::_imgRankIcon);
    d.Field("_sprReward1", &RaceEventButton::_sprReward1);
    d.Field("_sprReward2", &RaceEventButton::_sprReward2);
    d.Field("_sprReward3", &RaceEventButton::_sprReward3);
    d.Field("_goAlert", &RaceEventButton::_goAlert);
    d.Field("_txtAlert", &RaceEventButton::_txtAlert);
}
GH_COMPONENT(RaceEventButton);

RaceEventButton::RaceEventButton() : EventButton(200) {}

void RaceEventButton::OnShown() {
    EventButton::OnShown();
    // Cleared so that SetTime decides afresh. Otherwise a button shown again after the race would
    // keep the idle icon set below and never reach ShowResult.
    _isSetFinish = false;
    _imgIdleIcon->SetActive(true);
    _imgRankIcon->GetNode().SetActive(false);
    // The main screen may call out the place before this button's own turn to be shown.
    _goAlert->SetActive(_alertCoroutine.IsRunning());
    // Has to follow the icon reset above, since for a finished race it swaps the icons at once.
    SetTime();
    StartRoutine(PollRoutine());
}

Routine RaceEventButton::PollRoutine() {
    for (;;) {
        co_await Seconds(1);
        ShowEventAlert(PlayerInfo::Instance().RefreshRaceEvent());
    }
}

void RaceEventButton::SetTime() {
    const PlayerInfo& player = PlayerInfo::Instance();
    const int left = SecondsLeft(player.RaceEventLimitTime());
    if (left > 0 && player.IsRaceEventEnabled() && !player.IsRaceEventFinish()) {
        // Once the result is up, the countdown cannot overwrite it until OnShown clears the latch.
        if (!_isSetFinish) _txtTime->SetText(CountdownText(left));
    } else if (!std::exchange(_isSetFinish, true)) {
        ShowResult(player.GetRaceEventRank(0));
    }
}

void RaceEventButton::ShowResult(int rank) {
    // Second place swaps the idle icon for _sprReward2 and the rank text; fourth place keeps the
    // idle icon and gets the EXIT text.
    const bool hasPrize = rank <= 3;
    _imgIdleIcon->SetActive(!hasPrize);
    _imgRankIcon->GetNode().SetActive(hasPrize);
    _imgRankIcon->sprite = rank == 1 ? _sprReward1 : rank == 2 ? _sprReward2 : _sprReward3;
    _imgRankIcon->SetNativeSize();
    _txtTime->SetText(hasPrize ? XmlLocalization::Format(TEXT_TYPE::RANK, rank)
                               : XmlLocalization::GetValue(TEXT_TYPE::EXIT));
}

void RaceEventButton::ShowEventAlert(int eventType) {
    enum Alert { Overtaken = 1, Overtook, Place };
    const std::int64_t rank = PlayerInfo::Instance().GetRaceEventRank(0);
    switch (eventType) {
        case Overtaken:
            // Whoever overtook the player now stands one place ahead: a player pushed down to 3
            // sees the name of the rival in 2.
            _txtAlert->SetPlainText(
                XmlLocalization::Format(TEXT_TYPE::RACE_RANK_DOWN, RivalInPlace(rank - 1)));
            break;
        case Overtook:
            // The rival just passed stands one place behind: a player who rose to 2 sees the name
            // of the one in 3.
            _txtAlert->SetPlainText(XmlLocalization::Format(TEXT_TYPE::RACE_RANK_UP, RivalInPlace(rank + 1)));
            break;
        case Place: _txtAlert->SetText(XmlLocalization::Format(TEXT_TYPE::RACE_RANK_IN, rank)); break;
        default: return;
    }
    // A callout already showing gets the new text but no extra time: a change after 0.6 seconds
    // stays up for the remaining 0.4.
    if (!_alertCoroutine.IsRunning()) _alertCoroutine = StartRoutine(AlertRoutine());
}

Routine RaceEventButton::AlertRoutine() {
    _goAlert->SetActive(true);
    co_await Seconds(1);
    _goAlert->SetActive(false);
}

}  // namespace gh
