/*
 * Draws one racer's lane from the name, progress, place and pass that PopupRace hands in. Each
 * setter changes its own part of the lane, and nothing is kept besides the nodes themselves. The
 * name is set ahead of time but stays hidden until ShowName brings it up for two seconds.
 */
#include "meta/race/race_event_line.h"

#include "core/game/game_manager.h"
#include "core/texts/format_text.h"
#include "core/ui/rewards/reward_icon.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"

namespace gh {

void RaceEventLine::Declare(Declaration<RaceEventLine>& d) {
    d.Field("_txtName", &RaceEventLine::_txtName);
    d.Field("_imgRankIcon", &RaceEventLine::_imgRankIcon);
    d.Field("_sprRankIcon", &RaceEventLine::_sprRankIcon);
    d.Field("_goFinish", &RaceEventLine::_goFinish);
    d.Field("_imgFinishRank", &RaceEventLine::_imgFinishRank);
    d.Field("_sprFinishRank", &RaceEventLine::_sprFinishRank);
    d.Field("_prize", &RaceEventLine::_prize);
    d.Field("_startPos", &RaceEventLine::_startPos);
    d.Field("_endPos", &RaceEventLine::_endPos);
    d.Field("_imgObject", &RaceEventLine::_imgObject);
    d.Field("_sprGoldpassObject", &RaceEventLine::_sprGoldpassObject);
    d.Field("_sprNormalObject", &RaceEventLine::_sprNormalObject);
    d.Handler("ShowName", &RaceEventLine::ShowName);
}
GH_COMPONENT(RaceEventLine);

void RaceEventLine::OnShown() {
    _txtName->GetNode().SetActive(false);
}

void RaceEventLine::SetRacerName(std::string_view name, bool isGoldpass) {
    // The name ends up inside markup, so it is escaped to keep its characters from being read as
    // tags. Pass holders are yellow, others white.
    _txtName->SetText(
        FormatText("<color={0}>{1}</color>", {isGoldpass ? "#ffff00" : "#ffffff", EscapeMarkup(name)}));
}

void RaceEventLine::SetRacePercernt(float percent) {
    const Vec2 start = _startPos->AnchoredPosition();
    // Adding the lane's width turns an offset from the right edge into one from the left, so both
    // ends can be interpolated. In a lane 600 wide, an end at -50 becomes 550; with the start at
    // 50, a percent of 0.5 puts the racer at 300.
    const Vec2 end = _endPos->AnchoredPosition() + Vec2{GetNode().Size().x, 0};
    _imgObject->GetNode().SetAnchoredPosition(start + (end - start) * std::clamp(percent, 0.0f, 1.0f));
}

void RaceEventLine::SetRank(int rank, bool isFinish) {
    // The number of badge sprites sets how many places count; with three of them, rank 4 and rank
    // 0 are both unplaced.
    const bool isPlaced = rank >= 1 && rank <= std::ssize(_sprRankIcon);
    // A placed finisher trades picture and badge for the flag; an unplaced finisher shows neither.
    _imgObject->GetNode().SetActive(!isFinish);
    _imgRankIcon->GetNode().SetActive(isPlaced && !isFinish);
    _goFinish->SetActive(isPlaced && isFinish);
    // An unplaced racer gets an empty reward, so that no earlier prize stays on the lane.
    _prize->SetReward(isPlaced ? GameManager::Instance().GetRaceEventReward(rank) : RewardInfo{});
    _prize->SetIconOnly();
    if (!isPlaced) return;
    // Only a placed rank gives a valid index here. _sprFinishRank must be as long as _sprRankIcon,
    // because the check above measures only the latter.
    _imgRankIcon->sprite = _sprRankIcon.at(rank - 1);
    _imgFinishRank->sprite = _sprFinishRank.at(rank - 1);
}

void RaceEventLine::SetGoldPass(bool isGoldPass) {
    _imgObject->sprite = isGoldPass ? _sprGoldpassObject : _sprNormalObject;
    _imgObject->SetNativeSize();
}

void RaceEventLine::ShowName() {
    // Stops the earlier timer so that each tap gives a full two seconds. With taps at 0 and 1.5
    // seconds, the first timer would otherwise hide the name at 2 instead of 3.5.
    StopAllRoutines();
    StartRoutine(NameRoutine());
}

Routine RaceEventLine::NameRoutine() {
    _txtName->GetNode().SetActive(true);
    co_await Seconds(2);
    _txtName->GetNode().SetActive(false);
}

}  // namespace gh
