/*
 * Turns destroyed and made objects into mission progress, and picks the item to recommend when a
 * mission is close to done. MissionCheck updates _missionState, then either writes the new
 * remainder to the host or sends an icon flying to the goal, and it ends a drink or post mission
 * when its goal is met. The recommendation methods read the same remainders through
 * MissionRetainValues and leave them as they are.
 */
#include "board/board_sounds.h"
#include "board/object_pool_manager.h"
#include "board/objects/goal_object.h"
#include "board/objects/qel_particle.h"
#include "core/game/design_data.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "turn/qel_stage.h"

namespace gh {
namespace {

bool IsNearlyMet(int retain) {
    // Both ends are exclusive: with a setting of 5, remainders 1 to 4 are nearly met, while 0 and
    // 5 are not.
    return retain > 0 &&
           retain < GameManager::Instance().LevelDesignSettings().ItemRecommendStartMissionRetain();
}

const GameManager::ItemNudge* FindNudge(const MissionInfo& mission) {
    for (const GameManager::ItemNudge& nudge : GameManager::Instance().ItemNudges()) {
        // The jewel colour matters for block missions only; for other kinds the mission type
        // decides alone. The first match in list order wins, and no match gives null.
        const bool suitsJewel = mission.MissionType != MISSION_TYPE::MISSION_BLOCK ||
                                nudge.MissionJewelry == mission.TargetJewelry;
        if (nudge.MissionType == mission.MissionType && suitsJewel) return &nudge;
    }
    return nullptr;
}

}  // namespace

void QelStage::MissionCheck(Vec2 position, QelGOType type, int level, bool isMake) {
    // Rainbows and negative levels skip the colour counts but still go on to the mission update
    // below. The level is an index into the count arrays, and at() throws if it is too large.
    if (IsJewel(type) && type != QelGOType::Rainbow && level >= 0) {
        if (level == 0 && PlayerInfo::Instance().IsRunningBlockBreakMission()) {
            QelParticle::Take(AnimationType::RedBlockDestroy, position).PlayOnce();
        }
        if (_isCountDestroyCount) {
            ++_totalJewelryDestroyStates.at(level);
            ++_jewelryDestroyStates.at(level);
        }
    }

    // Taken before the update. Read afterwards, a mission finished by this very object would look
    // already done and its last icon would not fly.
    const std::vector<bool> wasClear = IsMissionClear();
    if (isMake) {
        _missionState.MissionMakeCheck(type, _mapIndex);
    } else {
        _missionState.MissionDestroyCheck(type, level, _mapIndex);
    }
    if (_missionState.CheckMissionClear(_mapIndex)) _spawnWeights.AddBlockRate();

    for (const int i : _missionState.GetMissionIndexs(type)) {
        const bool isClear = IsMissionClear()[i];
        // Going from 1 left to 0 gives wasClear false and isClear true, so the finishing object
        // passes. Later objects for that mission are skipped.
        if (wasClear[i] && isClear) continue;
        // Missions without a flying icon show their new number at once. For the others a jewel has
        // to match the mission's colour, and any other object has to be at level 0.
        if (!_missionState.IsMoveMissionObject(i)) {
            _host->SetMissionValue(i, MissionRetainValues()[i]);
        } else if (IsJewel(type) ? _missionState.IsMatchMissionJewelry(i, type, level) : level == 0) {
            FlyGoalIcon(position, i);
            if (isClear && type == QelGOType::Refrigerator) EndDrinkMission();
            if (isClear && type == QelGOType::PostBox) EndPostMission();
        }
    }
}

void QelStage::FlyGoalIcon(Vec2 position, int missionIndex) {
    constexpr int kAnyDrink = -1;
    const MissionInfo& mission = _stageInformation.Missions.at(missionIndex);
    const bool isDrink = mission.MissionType == MISSION_TYPE::MISSION_DRINK;
    // A drink mission asks for its sprite with -1 in place of a jewel colour.
    const Sprite sprite = DesignData::Instance().GetMissionSprite(
        mission.MissionType, isDrink ? kAnyDrink : ToInt(mission.TargetJewelry));
    ObjectPoolManager::Instance().ObjectPoolGoalObject().GetObject()->MoveToGoal(
        position, missionIndex, sprite, isDrink || mission.MissionType == MISSION_TYPE::MISSION_POST);
}

void QelStage::EndPostMission() {
    _isEndPostMission = true;
    for (const Ref<QelCell>& cell : NowCells()) {
        // Post boxes stay in their cells and change their look, unlike the refrigerators below,
        // which are taken out.
        if (QelGO* postBox = cell->Find(QelGOType::PostBox)) {
            postBox->StartPostBoxAnimation();
            postBox->ChangePostBoxSprite();
        }
    }
}

void QelStage::EndDrinkMission() {
    // The exchange lets the body run a single time, so a second call neither repeats the sound nor
    // searches the cells.
    if (std::exchange(_isEndDrinkMission, true)) return;
    PlayBoardSound(SoundType::RefrigeneratorDestroy);
    for (const Ref<QelCell>& cell : NowCells()) {
        if (QelGO* refrigerator = cell->RemoveObject(QelGOType::Refrigerator))
            refrigerator->HitRefrigerator();
    }
}

bool QelStage::IsShowItemRecommend() const {
    return std::ranges::any_of(MissionRetainValues(), IsNearlyMet);
}

int QelStage::GetShowItemRecommendIndex(bool isItem, bool isStart) const {
    int most = 0;
    std::vector<int> candidates;
    for (std::size_t i = 0; i < _stageInformation.Missions.size(); ++i) {
        const int retain = MissionRetainValues()[i];
        // With isStart set, a mission need not be nearly met, but a finished one is still passed
        // over.
        if (retain <= 0 || retain < most || !(isStart || IsNearlyMet(retain))) continue;
        const GameManager::ItemNudge* nudge = FindNudge(_stageInformation.Missions[i]);
        if (!nudge) continue;
        // Keeps the missions with the largest remainder. For 3, 5, 5 the first 5 clears the 3 and
        // the second joins it, so the draw is between two. A mission without a nudge is skipped
        // before this line and cannot raise the mark.
        if (std::exchange(most, retain) < retain) candidates.clear();
        candidates.push_back(isItem ? nudge->ItemIndex : nudge->BoosterIndex);
    }
    return candidates.empty() ? -1 : candidates[RandomRange(0, static_cast<int>(candidates.size()))];
}

}  // namespace gh
