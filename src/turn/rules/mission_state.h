#pragma once

#include <span>
#include <vector>

#include "board/model/stage_file.h"

namespace gh {

// What is left of a stage's missions, in all and on each of its maps.
class MissionState {
public:
    // By mission.
    struct Tally {
        std::vector<int> retainValues;
        std::vector<bool> isClear;
        bool isAllClear = false;  // stays set, whatever spreads later
    };

    MissionState() = default;
    // Logs the faults of a stage's design, and goes on.
    MissionState(const StageInfo& stage, std::span<const MapContents> maps);

    const Tally& Total() const { return _total; }
    // Only for a stage of several maps.
    const Tally& OfMap(int mapIndex) const { return _maps.at(mapIndex); }
    // How many lamps or teddy bears the goal needs beyond those on the board.
    int MakeNum() const { return _makeNum; }

    // The missions that count objects of this kind.
    std::vector<int> GetMissionIndexs(QelGOType type) const;
    // Whether a counted object flies to the mission's counter.
    bool IsMoveMissionObject(int index) const;
    // Whether a jewel counts for a MISSION_BLOCK.
    bool IsMatchMissionJewelry(int index, QelGOType type, int level) const;

    void MissionMakeCheck(QelGOType type, int mapIndex);
    void MissionDestroyCheck(QelGOType type, int level, int mapIndex);
    // True at the one call that first finds every mission met.
    bool CheckMissionClear(int mapIndex);

private:
    Tally Count(std::span<const MapContents> maps) const;
    void PlanMaking(std::span<const MapContents> maps);
    void Change(int index, int mapIndex, int by);

    StageInfo _stage;
    Tally _total;
    std::vector<Tally> _maps;
    int _makeNum = 0;
};

}  // namespace gh
