/*
 * Keeps count of what a stage's missions still need, for the whole stage and, when it has two maps
 * or more, for each map too. A table ties a mission type to the object kind it counts and says
 * whether the start value is the stage's goal or a count of the board. Objects made and destroyed
 * are then reported one by one, and Change moves both tallies together. CheckMissionClear judges
 * by the flags this leaves, so the reports must come before it.
 */
#include "turn/rules/mission_state.h"

#include <algorithm>
#include <functional>

#include "engine/base/log.h"

namespace gh {
namespace {

using enum MISSION_TYPE;

struct MissionRule {
    MISSION_TYPE type;
    QelGOType kind = QelGOType::None;  // Puzzle stands for every jewel
    bool hasGoal = false;              // from the file, instead of a count of the board
    bool flies = false;
};

// RuleOf takes the first row that matches, so a second row for a type would have no effect.
constexpr MissionRule kRules[] = {
    {MISSION_SCORE, QelGOType::None, true},
    {MISSION_BLOCK, QelGOType::Puzzle, true, true},
    {MISSION_WOOD, QelGOType::Grass},
    {MISSION_MINI, QelGOType::Spoon, false, true},
    {MISSION_MIRROR, QelGOType::Lamp, true, true},
    {MISSION_GRASS, QelGOType::Carpet},
    {MISSION_SWAMP, QelGOType::Can},
    {MISSION_ICE, QelGOType::Ceramic},
    {MISSION_TOTEM, QelGOType::Box},
    {MISSION_EGG, QelGOType::TeddyBear, true, true},
    {MISSION_POST, QelGOType::PostBox, true, true},
    {MISSION_STONE, QelGOType::Stone},
    {MISSION_DRINK, QelGOType::Refrigerator, true, true},
};

MissionRule RuleOf(const MissionInfo& mission) {
    const auto* rule = std::ranges::find(kRules, mission.MissionType, &MissionRule::type);
    return rule == std::end(kRules) ? MissionRule{MISSION_NONE} : *rule;
}

// The cells that hold the kind, or for carpet, those that have yet to.
int CountCells(std::span<const MapContents> maps, QelGOType kind) {
    // Carpet is counted the other way round: with 20 visible cells, 5 of them carpeted and 3 more
    // holding an object of the Single layer, 12 are left to cover.
    const auto counts = [kind](const CellContents& cell) {
        if (kind != QelGOType::Carpet) return cell.kinds.Has(kind);
        return cell.isVisible && !cell.kinds.Has(kind) && !cell.kinds.Has(ObjectLayerType::Single);
    };
    int count = 0;
    for (const MapContents& map : maps) count += static_cast<int>(std::ranges::count_if(map, counts));
    return count;
}

// A line or a bomb also counts for its own colour, as the default case looks only at the colour; a
// rainbow counts for JEWELRY_COLOR alone.
bool IsWanted(MISSION_JEWELRY_TYPE target, QelGOType type, int colour) {
    switch (target) {
        case MISSION_JEWELRY_TYPE::JEWELRY_RANDOM_LINE: return IsLine(type);
        case MISSION_JEWELRY_TYPE::JEWELRY_RANDOM_BOOM: return type == QelGOType::Bomb;
        case MISSION_JEWELRY_TYPE::JEWELRY_COLOR: return type == QelGOType::Rainbow;
        default: return type != QelGOType::Rainbow && colour == ToInt(target);
    }
}

void ReportDesignFault(std::string_view message) {
    DebugLogError("QelStage", "{}", message);
}

}  // namespace

MissionState::MissionState(const StageInfo& stage, std::span<const MapContents> maps) : _stage(stage) {
    // Count reads _stage, so the stage must be stored first. With a single map _maps stays empty,
    // which the other methods take as the sign that there is no tally by map.
    _total = Count(maps);
    PlanMaking(maps);
    if (maps.size() < 2) return;
    for (const MapContents& map : maps) {
        _maps.push_back(Count({&map, 1}));
        for (std::size_t i = 0; i < _stage.Missions.size(); ++i) {
            if (!RuleOf(_stage.Missions[i]).hasGoal) continue;
            LogError("다중맵에서는 사용 불가능한 미션이 포함되어 있습니다.");
            // Such a goal belongs to the whole stage, so a map's own tally starts with it not
            // clear, even if the goal is 0.
            _maps.back().isClear[i] = false;
        }
    }
}

MissionState::Tally MissionState::Count(std::span<const MapContents> maps) const {
    Tally tally;
    for (const MissionInfo& mission : _stage.Missions) {
        const MissionRule rule = RuleOf(mission);
        tally.retainValues.push_back(rule.hasGoal ? mission.GoalValue : CountCells(maps, rule.kind));
        tally.isClear.push_back(tally.retainValues.back() == 0);
    }
    return tally;
}

void MissionState::PlanMaking(std::span<const MapContents> maps) {
    const ADD_JEWELRY_TYPE makes = _stage.JewelryTypes[kMakeSlot];
    for (const MissionInfo& mission : _stage.Missions) {
        const bool isLamp = mission.MissionType == MISSION_MIRROR;
        if (!isLamp && mission.MissionType != MISSION_EGG) continue;
        // Only the shortfall has to be made: a goal of 8 with 3 on the board gives 5.
        const int lacking = mission.GoalValue - CountCells(maps, RuleOf(mission).kind);
        if (lacking <= 0) continue;

        if (_makeNum > 0) ReportDesignFault("2 종류 이상의 장애물을 생성 할 수 없습니다.");
        if (isLamp && makes != ADD_JEWELRY_TYPE::MIRROR) {
            ReportDesignFault("미션 : 무드등 탈출 / 6번째 블럭 생성 무드등 설정 필요.");
        }
        if (!isLamp && makes != ADD_JEWELRY_TYPE::EGG0 && makes != ADD_JEWELRY_TYPE::EGG1) {
            ReportDesignFault("미션 : 곰돌이 파괴 / 6번째 블럭 생성 곰돌이 설정 필요.");
        }
        if (_stage.JewelryRates[kMakeSlot] == 0) ReportDesignFault("장애물 생성 비율 0이 아닌 값 설정 필요.");
        _makeNum = lacking;
    }
}

std::vector<int> MissionState::GetMissionIndexs(QelGOType type) const {
    std::vector<int> indexes;
    for (int i = 0; i < std::ssize(_stage.Missions); ++i) {
        // Jewels of every type are looked up as Puzzle, the kind that MISSION_BLOCK has in the
        // table.
        if (RuleOf(_stage.Missions[i]).kind == (IsJewel(type) ? QelGOType::Puzzle : type))
            indexes.push_back(i);
    }
    return indexes;
}

bool MissionState::IsMoveMissionObject(int index) const {
    return RuleOf(_stage.Missions.at(index)).flies;
}

bool MissionState::IsMatchMissionJewelry(int index, QelGOType type, int level) const {
    // A goal's colour is compared with what the jewel's slot holds.
    const int colour = level >= 0 && level <= kMakeSlot ? ToInt(_stage.JewelryTypes[level]) : -1;
    return IsWanted(_stage.Missions.at(index).TargetJewelry, type, colour);
}

void MissionState::MissionMakeCheck(QelGOType type, int mapIndex) {
    for (const int i : GetMissionIndexs(type)) {
        // Carpet stops counting once the mission is clear, so its total does not fall below zero.
        // Cans and ceramic count even then: one more after 0 leaves 1, and the mission is open
        // again.
        if (type == QelGOType::Carpet && !_total.isClear[i]) Change(i, mapIndex, -1);
        if (type == QelGOType::Can || type == QelGOType::Ceramic) Change(i, mapIndex, +1);
    }
}

void MissionState::MissionDestroyCheck(QelGOType type, int level, int mapIndex) {
    for (const int i : GetMissionIndexs(type)) {
        // An obstacle counts only at level 0, whereas a jewel's level is the slot that tells its
        // colour.
        const bool counts = IsJewel(type) ? IsMatchMissionJewelry(i, type, level) : level == 0;
        if (counts && !_total.isClear[i]) Change(i, mapIndex, -1);
    }
}

void MissionState::Change(int index, int mapIndex, int by) {
    for (Tally* tally : {&_total, _maps.empty() ? nullptr : &_maps.at(mapIndex)}) {
        if (tally) tally->isClear[index] = (tally->retainValues[index] += by) <= 0;
    }
}

bool MissionState::CheckMissionClear(int mapIndex) {
    const auto settle = [](Tally& tally) {
        if (tally.isAllClear) return false;
        return tally.isAllClear = std::ranges::count(tally.isClear, false) == 0;
    };
    // The map is settled first and its result dropped, as the return value speaks for the whole
    // stage. A tally without missions has no false flag, so it is all clear at the first call.
    if (!_maps.empty()) settle(_maps.at(mapIndex));
    return settle(_total);
}

}  // namespace gh
