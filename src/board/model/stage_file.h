#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/model/cell_contents.h"
#include "board/model/qel_flow.h"

namespace gh {

// A stage that cannot be played. The message names the stage and the place.
class StageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct MissionInfo {
    MISSION_TYPE MissionType = MISSION_TYPE::MISSION_NONE;
    MISSION_JEWELRY_TYPE TargetJewelry = MISSION_JEWELRY_TYPE::JEWELRY_0;  // of a MISSION_BLOCK
    int GoalValue = 0;  // 0 for the missions that count the board instead
};

// Slots 0 to 4 are the colours that fall; the last one makes lamps or teddy bears.
inline constexpr int kMakeSlot = kDrawableColours;
template <class T>
using BySlot = std::array<T, kMakeSlot + 1>;

struct StageInfo {
    BySlot<ADD_JEWELRY_TYPE> JewelryTypes{};
    BySlot<int> JewelryRates{};
    std::vector<MissionInfo> Missions;
    int MoveNum = 1;
};

struct CellRecord {
    struct Object {
        QelGOType type;
        int level;
    };

    bool isVisible = false;
    std::vector<Object> objects;  // the jewel, if any, is first
    CELL_TYPE cellType = CELL_TYPE::NONE;
    CellIndex gravity = CellIndex::Down;
    bool isMakeBlock = false;

    // Its objects leave by a pair, never to a neighbour.
    bool IsWarpTo() const { return cellType == CELL_TYPE::NORMALOUT || cellType == CELL_TYPE::WARPOUT; }
};

struct MapRecord {
    CellIndex nextMapDirection = CellIndex::Down;
    std::array<CellRecord, kMapCells> cells;
    QelFlow flow;

    MapContents Contents() const;
};

// Objects leave the board at the out end and come back at the in end.
struct WarpPair {
    int inMap = 0;
    CellIndex inCell;
    int outMap = 0;
    CellIndex outCell;
    bool isNormalOut = false;  // drawn plainly

    // A pair that spans two maps feeds nothing.
    bool LiesOn(int map) const { return inMap == map && outMap == map; }
};

// A stage file, checked whole: every value is in range and nothing falls in a circle.
struct StageFile {
    std::string name;
    StageInfo information;
    std::vector<MapRecord> maps;
    std::vector<WarpPair> pairs;  // the warps, then the normal outs
};

// Both throw StageError.
StageFile ReadStageFile(std::span<const std::uint8_t> data, std::string name);
// Stages count from 0 here, and from 1 in the resources.
StageFile LoadStageFile(int stageNum);

}  // namespace gh
