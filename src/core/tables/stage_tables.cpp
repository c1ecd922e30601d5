/*
 * Loads the stage, nudge, block and particle tables on request and keeps their records in lists of
 * DesignTables. Each accessor gives LoadIfEmpty a lambda that maps cells by number, so a filled
 * list is returned without reading again. A bad cell throws ContentError out of the accessor.
 * Nudge rows also pass their mission name through GetMissionInfo.
 */
#include "core/tables/design_tables.h"
#include "core/tables/table.h"

namespace gh {
namespace {

// In the order of MISSION_TYPE, from MISSION_WOOD.
constexpr std::string_view kObstacleMissions[] = {
    "MISSION_WOOD",  "MISSION_MINI", "MISSION_MIRROR", "MISSION_GRASS", "MISSION_SWAMP", "MISSION_ICE",
    "MISSION_TOTEM", "MISSION_EGG",  "MISSION_POST",   "MISSION_STONE", "MISSION_DRINK"};

// A cell of -1 means none. Other numbers are cast without a range check, so the table's numbers
// must be the values of the enum E.
template <class E>
E EnumOrNone(const TableRow& row, int column) {
    const int value = row.Int(column);
    return value == -1 ? E::None : static_cast<E>(value);
}

std::string NameOrEmpty(const TableRow& row, int column) {
    return row.Text(column) == "null" ? "" : row.Text(column);
}

}  // namespace

const std::vector<DesignTables::StageInfo>& DesignTables::StageInfos() {
    return LoadIfEmpty(_stageInfos, "Stage", [](const TableRow& row) {
        StageInfo stage{row.Int(0), row.Int(1)};
        // Rewards and counts alternate from cell 2 on: slot 0 takes cells 2 and 3, slot 1 cells 4
        // and 5.
        for (int slot = 0; slot < std::ssize(stage.Reward); ++slot) {
            stage.Reward[slot] = row.Int(2 + 2 * slot);
            stage.Count[slot] = row.Int(3 + 2 * slot);
        }
        return stage;
    });
}

const std::vector<DesignTables::LoopStageInfo>& DesignTables::LoopStageInfos() {
    return LoadIfEmpty(_loopStageInfos, "LoopStage", [](const TableRow& row) {
        // Cell 2 is passed over, but it must be filled: an empty one would shift the later cells
        // to the left.
        return LoopStageInfo{row.Int(0), row.Int(1), row.Int(3), row.Int(4)};
    });
}

const std::vector<DesignTables::ItemNudge>& DesignTables::ItemNudges() {
    const auto read = [](const TableRow& row) {
        const auto [mission, jewel] = GetMissionInfo(row.Text(0));
        return ItemNudge{mission, jewel, row.Int(1), row.Int(2)};
    };
    // This table has one header row; with the default of two its first data row would be lost.
    return LoadIfEmpty(_itemNudges, "ItemNudge", read, /*headerRows=*/1);
}

const std::vector<DesignTables::BlockInfo>& DesignTables::BlockInfos() {
    return LoadIfEmpty(_blockInfos, "QelGO", [](const TableRow& row) {
        return BlockInfo{.Type = static_cast<QelGOType>(row.Int(0)),
                         .Layer = row.Int(1),
                         .IsMatchAble = row.Int(2) == 1,
                         .IsDestroyAble = row.Int(3) == 1,
                         .IsHitAble = row.Int(4) == 1,
                         .DType = EnumOrNone<DestroyType>(row, 5),
                         .IsMoveAble = row.Int(6) == 1,
                         .IsProliferationAble = row.Int(7) == 1,
                         .PType = EnumOrNone<ProliferationType>(row, 8),
                         .GType = EnumOrNone<QelGOType>(row, 9),
                         .SpriteName = NameOrEmpty(row, 10),
                         .HintSpriteName = NameOrEmpty(row, 11)};
    });
}

const std::vector<DesignTables::ParticleInfo>& DesignTables::ParticleInfos() {
    return LoadIfEmpty(_particleInfos, "QelParticle", [](const TableRow& row) {
        return ParticleInfo{static_cast<QelGOType>(row.Int(0)), row.Int(1), EnumOrNone<AnimationType>(row, 2),
                            EnumOrNone<AnimationType>(row, 3), row.Int(4)};
    });
}

std::pair<MISSION_TYPE, MISSION_JEWELRY_TYPE> DesignTables::GetMissionInfo(std::string_view missionName) {
    constexpr auto kNoJewel = MISSION_JEWELRY_TYPE::CNT;
    // MISSION_BLOCK3 gives MISSION_BLOCK with jewel 3, as long as 3 is below CNT. CNT is both the
    // end of the range and the mark for no jewel.
    for (int jewel = 0; jewel < ToInt(kNoJewel); ++jewel) {
        if (missionName == "MISSION_BLOCK" + std::to_string(jewel)) {
            return {MISSION_TYPE::MISSION_BLOCK, static_cast<MISSION_JEWELRY_TYPE>(jewel)};
        }
    }
    for (int i = 0; i < std::ssize(kObstacleMissions); ++i) {
        if (missionName == kObstacleMissions[i]) {
            // The position in the list is added to MISSION_WOOD, so MISSION_MIRROR at position 2
            // becomes MISSION_WOOD + 2. The enum must run without gaps in the same order.
            return {static_cast<MISSION_TYPE>(ToInt(MISSION_TYPE::MISSION_WOOD) + i), kNoJewel};
        }
    }
    // The comparison is exact, so an unknown name, or one with a stray space, ends here without an
    // error.
    return {MISSION_TYPE::MISSION_NONE, kNoJewel};
}

}  // namespace gh
