/*
 * Fills one lane per racer when the popup opens, and answers the help and prize buttons. Lane i
 * shows entry i of RaceEventInfoList, where entry 0 is the player, so _objects and
 * _rTransRewardPos must be in the same order as that list.
 */
#include "meta/race/popup_race.h"

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "core/ui/rewards/reward_box_info_panel.h"
#include "engine/template/declaration.h"
#include "meta/events/progress.h"
#include "meta/help/popup_help.h"
#include "meta/race/race_event_line.h"

namespace gh {
namespace {

constexpr int kTextMe = 2800;

}  // namespace

void PopupRace::Declare(Declaration<PopupRace>& d) {
    d.Base<EventPopup>();
    d.Field("_objects", &PopupRace::_objects);
    d.Field("_rTransRewardPos", &PopupRace::_rTransRewardPos);
    d.Handler("ShowHelp", &PopupRace::ShowHelp);
    d.Handler("ShowRank", &PopupRace::ShowRank);
}
GH_COMPONENT(PopupRace);

void PopupRace::OnShown() {
    EventPopup::OnShown();
    const PlayerInfo& player = PlayerInfo::Instance();
    const int goal = GameManager::Instance().GetCurrentRaceEventData().End;
    // Runs to the shorter of the two lists, so neither a missing lane nor a missing racer is read.
    for (std::size_t i = 0; i < std::min(_objects.size(), player.RaceEventInfoList.size()); ++i) {
        const RaceEventInfo& racer = player.RaceEventInfoList[i];
        // The player's own pass comes from the profile rather than from list entry 0.
        const bool hasPass = i == 0 ? player.IsGoldPassEnabled() : racer.IsGoldPass;
        RaceEventLine& lane = *_objects[i];
        lane.SetRacerName(i == 0 ? XmlLocalization::GetValue(kTextMe) : racer.Name, hasPass);
        lane.SetRacePercernt(FillRatio(racer.Point, goal));
        // Reaching the goal exactly counts as finished: with a goal of 50, 50 points finish and 49
        // do not.
        lane.SetRank(racer.Rank, racer.Point >= goal);
        lane.SetGoldPass(hasPass);
    }
}

std::optional<std::int64_t> PopupRace::Deadline() const {
    return PlayerInfo::Instance().RaceEventLimitTime();
}

void PopupRace::ShowHelp() {
    OpenHelp(HelpType::Race);
}

void PopupRace::ShowRank(int index) {
    const int rank = PlayerInfo::Instance().GetRaceEventRank(index);
    const RewardInfo prize = GameManager::Instance().GetRaceEventReward(rank);
    // An id of -1 stands for a place without a prize, so no panel opens.
    if (prize.RewardId == -1) return;
    const Node& anchor = *_rTransRewardPos.at(index);
    _rewardBoxInfoPanel->ShowReward(prize.RewardId, anchor.WorldPosition(), anchor.Size());
}

}  // namespace gh
