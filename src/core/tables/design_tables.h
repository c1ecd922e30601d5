#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/constants/effect_types.h"
#include "core/constants/enums.h"
#include "core/tables/reward_info.h"

namespace gh {

// The tables of GameManager. Each is read when it is asked for while empty, and a missing one stays empty.
// A bad row of a strict table throws ContentError at the caller; the rows before it stay.
class DesignTables {
public:
    using RewardInfo = gh::RewardInfo;
    using RewardSource = gh::RewardSource;

    struct StageInfo {
        int Stage = 0;
        int Level = 0;  // 0 normal, 1 hard, 2 very hard
        std::array<int, 8> Reward{};
        std::array<int, 8> Count{};  // -1 in an empty slot
    };
    struct LoopStageInfo {
        int ID = 0;
        int Stage = 0;  // from 1
        int Medal = 0;
        int MinimumMove = 0;
    };
    struct ItemNudge {
        MISSION_TYPE MissionType = MISSION_TYPE::MISSION_NONE;
        MISSION_JEWELRY_TYPE MissionJewelry = MISSION_JEWELRY_TYPE::CNT;
        int BoosterIndex = 0;
        int ItemIndex = 0;
    };
    struct BlockInfo {
        QelGOType Type = QelGOType::None;
        int Layer = 0;
        bool IsMatchAble = false;
        bool IsDestroyAble = false;
        bool IsHitAble = false;
        DestroyType DType = DestroyType::None;
        bool IsMoveAble = false;
        bool IsProliferationAble = false;
        ProliferationType PType = ProliferationType::None;
        QelGOType GType = QelGOType::None;
        std::string SpriteName;
        std::string HintSpriteName;
    };
    struct ParticleInfo {
        QelGOType Type = QelGOType::None;
        int Level = 0;
        AnimationType MakeParticle = AnimationType::None;
        AnimationType DestroyParticle = AnimationType::None;
        int ZAngle = 0;
    };
    struct ShopData {
        int Id = 0;
        std::string Pid;
        int Type = 0;
        int Gold = 0;
        int GoldIconId = 0;
        std::vector<RewardInfo> Rewards;
        int NameKey = 0;
        int BandType = -1;
    };
    struct AttendanceData {
        int Index = 0;
        RewardInfo Reward;
    };
    struct BlockBreakMissionData {
        int index = 0;
        int count = 0;
        RewardInfo Reward;
    };
    struct GoldPassData {
        int Index = 0;
        int Value = 0;  // keys from the tier before
        RewardInfo FreeReward;
        RewardInfo SpecReward;
    };
    struct RaceEventData {
        int Level = 0;  // the first stage index that the row is for
        int Pass = 0;   // percent of rivals with a gold pass
        int TimeMin = 0;
        int TimeMax = 0;
        int Point = 0;
        int Item = 0;
        int Booster = 0;
        int End = 0;
    };
    struct RankReward {
        int Id = 0;
        int Rank = 0;
        int RewardID = 0;
        int RewardNum = 0;
    };

    const std::vector<StageInfo>& StageInfos();
    const std::vector<LoopStageInfo>& LoopStageInfos();
    const std::vector<ItemNudge>& ItemNudges();
    const std::vector<BlockInfo>& BlockInfos();
    const std::vector<ParticleInfo>& ParticleInfos();
    static std::pair<MISSION_TYPE, MISSION_JEWELRY_TYPE> GetMissionInfo(std::string_view missionName);

    // Throws std::out_of_range outside the table.
    const ShopData& GetShopData(int index) { return ShopRows().at(index); }
    int GetShopDataCount() { return static_cast<int>(ShopRows().size()); }
    const std::vector<AttendanceData>& GetAttendanceData();
    const std::vector<RankReward>& RankRewards();

    // These two hold the index to the table; an empty table gives an empty record.
    BlockBreakMissionData GetBlockBreakMissionData(int index);
    GoldPassData GetGoldPassData(int index);
    // Does not load: 0 before the first GetBlockBreakMissionData.
    int GetBlockBreakMissionCount() const { return static_cast<int>(_blockBreakMissions.size()); }
    int GoldpassDataCount() { return static_cast<int>(GoldPassRows().size()); }

    int RaceEventDataCount() { return static_cast<int>(RaceRows().size()); }
    // Throws std::out_of_range outside the table.
    RaceEventData GetRaceEventData(int index) { return RaceRows().at(index); }
    // The id is -1 for a place without a prize.
    RewardInfo GetRaceEventReward(int rank);
    // Four different names; those that a short table cannot give are empty.
    static std::vector<std::string> GetAiName();

protected:
    RaceEventData RaceEventDataAt(int startStage);

private:
    const std::vector<ShopData>& ShopRows();
    const std::vector<GoldPassData>& GoldPassRows();
    const std::vector<RaceEventData>& RaceRows();

    std::vector<StageInfo> _stageInfos;
    std::vector<LoopStageInfo> _loopStageInfos;
    std::vector<ItemNudge> _itemNudges;
    std::vector<BlockInfo> _blockInfos;
    std::vector<ParticleInfo> _particleInfos;
    std::vector<ShopData> _shop;
    std::vector<AttendanceData> _attendance;
    std::vector<BlockBreakMissionData> _blockBreakMissions;
    std::vector<GoldPassData> _goldPass;
    std::vector<RaceEventData> _races;
    std::map<int, RewardInfo> _raceRewards;
    std::vector<RankReward> _rankRewards;
};

}  // namespace gh
