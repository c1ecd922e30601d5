#pragma once

#include <span>
#include <vector>

#include "board/model/stage_file.h"

namespace gh {

// A stage's missions, each with the count that its play will begin with. None for a file that is refused.
std::vector<MissionInfo> LoadMissionData(int stageNum);

// The booster that most nudges point to for these missions; the first of those that tie.
int RecommendedBooster(std::span<const MissionInfo> missions);
// The booster of one of the missions, drawn at random; -1 when no nudge fits any.
int GetShowItemRecommendIndex(std::span<const MissionInfo> missions);

}  // namespace gh
