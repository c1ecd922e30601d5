/*
 * Works out what a stage asks for and which booster suits it. LoadMissionData takes the missions
 * from the stage file and replaces their goals with counts computed from the maps. The two
 * recommendations match missions against the nudge table, one by counting votes and the other by a
 * random draw.
 */
#include "play/popups/rules/stage_goals.h"

#include <algorithm>

#include "core/game/game_manager.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "turn/rules/mission_state.h"

namespace gh {
namespace {

std::vector<int> BoostersFor(const MissionInfo& mission) {
    std::vector<int> boosters;
    for (const DesignTables::ItemNudge& nudge : GameManager::Instance().ItemNudges()) {
        // The jewelry matters only to block missions; for other types a nudge fits by its type
        // alone.
        const bool isTarget = mission.MissionType != MISSION_TYPE::MISSION_BLOCK ||
                              nudge.MissionJewelry == mission.TargetJewelry;
        if (nudge.MissionType == mission.MissionType && isTarget) boosters.push_back(nudge.BoosterIndex);
    }
    return boosters;
}

}  // namespace

std::vector<MissionInfo> LoadMissionData(int stageNum) try {
    const StageFile file = LoadStageFile(stageNum);
    std::vector<MapContents> maps;
    for (const MapRecord& map : file.maps) maps.push_back(map.Contents());
    const MissionState state(file.information, maps);

    std::vector<MissionInfo> missions = file.information.Missions;
    for (std::size_t i = 0; i < missions.size(); ++i) missions[i].GoalValue = state.Total().retainValues[i];
    return missions;
} catch (const StageError& error) {
    LogError("{}", error.what());
    return {};
}

int RecommendedBooster(std::span<const MissionInfo> missions) {
    std::array<int, ToInt(BOOST_TYPE::BOOST_CNT)> votes{};
    for (const MissionInfo& mission : missions) {
        for (const int booster : BoostersFor(mission)) {
            // An index outside the booster types gets no vote, as it would write past the array.
            if (booster >= 0 && booster < std::ssize(votes)) ++votes[booster];
        }
    }
    // Without a single vote the first entry is the maximum, so booster 0 is recommended.
    return static_cast<int>(std::ranges::max_element(votes) - votes.begin());
}

int GetShowItemRecommendIndex(std::span<const MissionInfo> missions) {
    std::vector<int> candidates;
    for (const MissionInfo& mission : missions) {
        const std::vector<int> boosters = BoostersFor(mission);
        // A booster that comes first for two missions is listed twice and so has two chances in
        // the draw.
        if (!boosters.empty()) candidates.push_back(boosters.front());
    }
    return candidates.empty() ? -1 : candidates[RandomRange(0, static_cast<int>(candidates.size()))];
}

}  // namespace gh
