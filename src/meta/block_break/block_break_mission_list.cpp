/*
 * Lists the missions in a scroll and marks them as finished, current or locked. The scroll sets
 * the range and the opening position, and an item fills itself in when SetIndex gives it an entry.
 * Both take the last mission from LastMission and the current one from the player's stored index.
 * Missions are numbered from 1 here, while entries start at 0.
 */
#include "meta/block_break/block_break_mission_list.h"

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/rewards/reward_icon.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "engine/text/text.h"

namespace gh {
namespace {

int LastMission() {
    GameManager& game = GameManager::Instance();
    // Counting does not load the table.
    game.GetBlockBreakMissionData(0);
    // The count includes number 0, which the list does not show. A count of 31 makes 30 the last
    // mission.
    return game.GetBlockBreakMissionCount() - 1;
}

}  // namespace

void BlockBreakMissionScroll::Declare(Declaration<BlockBreakMissionScroll>& d) {
    d.Base<ReusableScroll>();
}
GH_COMPONENT(BlockBreakMissionScroll);

int BlockBreakMissionScroll::GetMaxIndex() {
    return LastMission();
}

void BlockBreakMissionScroll::OnShown() {
    InitScrollData();
    ResetPosition();
    // Mission 5 opens at entry 4. A stored index of 0 is treated as 1, so the position does not go
    // below entry 0.
    SetCurrentIndex(std::max(PlayerInfo::Instance().BlockBreakIndex(), 1) - 1);
}

void BlockBreakMissionItem::Declare(Declaration<BlockBreakMissionItem>& d) {
    d.Field("_imgIndexLine", &BlockBreakMissionItem::_imgIndexLine);
    d.Field("_sprIndexLineStart", &BlockBreakMissionItem::_sprIndexLineStart);
    d.Field("_sprIndexLineMid", &BlockBreakMissionItem::_sprIndexLineMid);
    d.Field("_sprIndexLineLast", &BlockBreakMissionItem::_sprIndexLineLast);
    d.Field("_imgIndexBg", &BlockBreakMissionItem::_imgIndexBg);
    d.Field("_sprIndexBgCurrent", &BlockBreakMissionItem::_sprIndexBgCurrent);
    d.Field("_sprIndexBgNormal", &BlockBreakMissionItem::_sprIndexBgNormal);
    d.Field("_goCurrent", &BlockBreakMissionItem::_goCurrent);
    d.Field("_txtIndex", &BlockBreakMissionItem::_txtIndex);
    d.Field("_txtGoal", &BlockBreakMissionItem::_txtGoal);
    d.Field("_goLock", &BlockBreakMissionItem::_goLock);
    d.Field("_rewardIcon", &BlockBreakMissionItem::_rewardIcon);
    d.Field("_imgIconFinish", &BlockBreakMissionItem::_imgIconFinish);
}
GH_COMPONENT(BlockBreakMissionItem);

// Sets both the on and the off state of its parts, so an item can be given another entry without
// keeping marks from the last one.
void BlockBreakMissionItem::SetIndex(int index) {
    const int number = index + 1;
    // An entry outside the missions hides its item and returns before the table is read. With 30
    // missions, entry 30 would be number 31 and stays hidden.
    GetNode().SetActive(number >= 1 && number <= LastMission());
    if (!GetNode().IsActive()) return;

    const int current = PlayerInfo::Instance().BlockBreakIndex();
    const auto mission = GameManager::Instance().GetBlockBreakMissionData(number);
    // The first mission is tested before the last, so a list of one gets the start line.
    _imgIndexLine->sprite = number == 1               ? _sprIndexLineStart
                            : number == LastMission() ? _sprIndexLineLast
                                                      : _sprIndexLineMid;
    _imgIndexBg->sprite = number == current ? _sprIndexBgCurrent : _sprIndexBgNormal;
    _goCurrent->SetActive(number == current);
    _txtIndex->SetText(std::to_string(number));
    _txtGoal->SetText(std::to_string(mission.count));
    _goLock->SetActive(number > current);
    _imgIconFinish->SetActive(number < current);
    // With mission 4 current, mission 3 is finished and gets an empty reward, while 4 and 5 show
    // theirs.
    _rewardIcon->SetReward(number < current ? RewardInfo{} : mission.Reward);
}

}  // namespace gh
