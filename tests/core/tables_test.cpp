/*
 * Feeds the game hand-written tables and JSON settings, then checks what the accessors of Game(),
 * Player() and DesignData return for them. Most tests follow one path: override a resource, call
 * an accessor that reads it, and compare the records or the ContentError. Because a table that has
 * given rows is kept, a test that needs a second version of it calls Restart first. The last two
 * tests override nothing and so check the authored data itself.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/game/design_data.h"
#include "core/tables/table.h"
#include "engine/resources/sprites/bundle.h"
#include "tests/core/core_world.h"

namespace gh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Tables : testing::Test, CoreWorld {};

// Builds wide rows and many-row tables. The count is tested before each append, so zero or a
// negative count gives an empty string.
std::string Repeat(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

TEST_F(Tables, DropBlankLinesAndEmptyCells) {
    // Only the last line may become a record: the blank lines and both head lines yield none. With
    // the empty second cell dropped, " +7 " moves up to second place and is read as Layer 7, its
    // spaces and plus sign accepted. The word null is case-sensitive: "null" becomes an empty
    // name, while "Null" stays as text.
    SetResource("Data/QelGO.csv", "\nhead\n\nhead\n16,, +7 ,1,2,1,-1,0,1,-1,64,null,Null\n");
    ASSERT_EQ(Game().BlockInfos().size(), 1u);
    const GameManager::BlockInfo& block = Game().BlockInfos()[0];
    EXPECT_EQ(block.Layer, 7);
    EXPECT_TRUE(block.IsMatchAble);
    EXPECT_FALSE(block.IsDestroyAble);
    EXPECT_EQ(block.DType, DestroyType::None);
    EXPECT_EQ(block.GType, QelGOType::Can);
    EXPECT_EQ(block.SpriteName, "");
    EXPECT_EQ(block.HintSpriteName, "Null");
}

TEST_F(Tables, AStrictTableStopsAtABadRowAndKeepsThoseBefore) {
    // The first bad row has a cell that is not a number, the second is one cell short. Both have
    // to be refused in the same way.
    for (const char* badRow : {"2,x,5002,1", "2,2,5002"}) {
        Restart();
        SetTable("Rank", fmt::format("1,1,5001,1\r\n{}\n3,3,5003,1", badRow));
        EXPECT_THAT([] { Game().RankRewards(); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("Rank.csv:4")));
        // This second call must not throw. It returns the one row read before the failure, and row
        // 3 is missing because reading stopped at row 2.
        EXPECT_EQ(Game().RankRewards().size(), 1u);
    }
}

TEST_F(Tables, AnEmptyTableGivesEmptyRecordsAndIsReadAgain) {
    for (const char* name : {"GoldPass", "Race", "Race_Reward", "Reserve", "Sale", "AiName"})
        SetTable(name, "");
    // With no rows, lookups still return a record, with -1 as the reward id, rather than throwing.
    EXPECT_EQ(Game().GetGoldPassData(3).FreeReward.RewardId, -1);
    EXPECT_EQ(Game().GetCurrentRaceEventData().End, 0);
    EXPECT_EQ(Game().GetRaceEventReward(1).RewardId, -1);
    // Four names come back even though the table offers none.
    EXPECT_EQ(Game().GetAiName().size(), 4u);
    EXPECT_EQ(Player().GetCurrentSafeboxData().Pid, "");
    EXPECT_EQ(Player().GetCurrentTimePackage().Pid, "");

    // No Restart is needed here, since an empty result does not count as loaded and the next call
    // reads the table anew. Index 1000 lies far past the two rows and gives the 5 of the last one.
    SetTable("GoldPass", "0,0,1,1,1,1\n1,5,1,1,1,1");
    EXPECT_EQ(Game().GetGoldPassData(1000).Value, 5);
}

TEST_F(Tables, NudgesNameTheirMissions) {
    // A digit at the end of the name is split off as the jewelry: MISSION_BLOCK7 gives
    // MISSION_BLOCK and 7. Without a digit the jewelry is 9. Names are matched by case, so
    // mission_ice becomes MISSION_NONE, but its record is still kept.
    SetResource("Data/ItemNudge.csv", "head\nMISSION_BLOCK7,1,2\nMISSION_DRINK,0,0\nmission_ice,0,0");
    using enum MISSION_TYPE;
    std::vector<std::pair<MISSION_TYPE, int>> missions;
    for (const auto& nudge : Game().ItemNudges())
        missions.emplace_back(nudge.MissionType, ToInt(nudge.MissionJewelry));
    EXPECT_THAT(missions, ElementsAre(std::pair(MISSION_BLOCK, 7), std::pair(MISSION_DRINK, 9),
                                      std::pair(MISSION_NONE, 9)));
}

TEST_F(Tables, TheShopSkipsBadRowsAndSlots) {
    // The row starting with x is dropped whole. In the row of 7, slots with unreadable cells are
    // left out one by one: the four 2000,1 pairs and one other reward make five. The cells after
    // the slots must still line up, and " qel_a " loses its spaces.
    SetTable("Market",
             "x,1,1\n7,1,500,1000,2,-1,0,text,1001,bad," + Repeat("2000,1,", 4) + "3, qel_a ,16,-1");
    ASSERT_EQ(Game().GetShopDataCount(), 1);
    const GameManager::ShopData& row = Game().GetShopData(0);
    EXPECT_EQ(row.Rewards.size(), 5u);
    EXPECT_EQ(std::tie(row.GoldIconId, row.Pid, row.NameKey, row.BandType), std::tuple(3, "qel_a", 16, -1));
}

TEST_F(Tables, APlaceHasOnePrize) {
    SetTable("Race_Reward", "x,1,1\n1,5001,1\n1,5002,1");
    // The second row for place 1 makes the first read throw, but the prize read before it is kept,
    // so the next call returns 5001. The source is not in the table; the loader adds it.
    EXPECT_THROW(Game().GetRaceEventReward(1), ContentError);
    EXPECT_EQ(Game().GetRaceEventReward(1), (RewardInfo{5001, 1, RewardSource::Race}));
}

TEST_F(Tables, RivalNamesDifferAndLeaveOutTheLastTwoRows) {
    // The four rows left after the last two are dropped are exactly as many as are drawn, so the
    // result is certain except for its order. A row without an id, like b, still counts.
    SetTable("AiName", "1,a\n,b\n3,c\n4,d\n5,never\n6,never");
    EXPECT_THAT(Game().GetAiName(), testing::UnorderedElementsAre("a", "b", "c", "d"));
}

TEST_F(Tables, TheLoopReplaysStagesAfterTheLast) {
    struct Case {
        const char* loop;
        bool isEnabled;
        int stage;
        std::array<int, 4> playPreviousPassSlot;
    };
    // Second cells are stage numbers counted from one, while the game counts from zero. Five
    // stages make 4 the last, so stage 5 takes slot 0 of pass 1 and plays 4 - 1 = 3. Stage 9 is
    // four further on: with three slots that is pass 2, slot 1, which plays 2 - 1 = 1, after the 3
    // of slot 0.
    const char* const kLoop = "1,4,0,0,0\n2,2,0,0,0\n3,5,0,0,0";
    // When looping is off, the stage number passes through unchanged. When it is on but the loop
    // table is empty, stages wrap around the stage count: 7 % 5 = 2.
    const Case kCases[] = {
        {kLoop, true, 4, {4, 3, 0, 0}},  {kLoop, true, 5, {3, 4, 1, 0}}, {kLoop, true, 9, {1, 3, 2, 1}},
        {kLoop, false, 9, {9, 8, 0, 0}}, {"", true, 7, {2, 1, 0, 0}},
    };
    // Only the number of rows matters here. It is set once before the loop, so it has to outlast
    // every Restart.
    SetTable("Stage", Repeat("1,0" + Repeat(",-1", 16) + "\n", 5));
    for (const Case& c : kCases) {
        Restart();
        SetTable("LoopStage", c.loop);
        PatchTuning("LevelDesignSetting",
                    fmt::format(R"({{"InGameStageProperties": {{"_loopStageEnabled": {}}}}})", c.isEnabled));
        Player().SetInGameStageNum(c.stage);
        const std::array found{Game().LoopStageNum(), Game().LoopPreviouseStageNum(), Game().LoopNum(),
                               Game().LoopIndex()};
        EXPECT_EQ(found, c.playPreviousPassSlot) << "at stage " << c.stage;
    }
}

TEST_F(Tables, TuningKeepsDefaultsAndDerivesValues) {
    // A value of the wrong type is an error and does not fall back to the default. The failed read
    // is not kept either, so the corrected text below is picked up without a Restart.
    SetResource("Data/GameSettings.json", R"({"nudgeStartBtnTime": "soon"})");
    EXPECT_THROW(Game().GameSetting(), ContentError);
    SetResource("Data/GameSettings.json", R"({"nudgeStartBtnTime": 9})");
    EXPECT_EQ(Game().GameSetting().nudgeStartBtnTime, 9);
    // A field that the JSON leaves out keeps its default.
    EXPECT_EQ(Game().GameSetting().blockBreakMissionRestartDuration, 300);

    PatchTuning("LevelDesignSetting",
                R"({"AIProperties": {"_AIRunning": true}, "ADSetting": {"ADStartStage": 10}})");
    EXPECT_FALSE(Game().LevelDesignSettings().IsUseMainScene());
    // The authored 10 counts from one and is returned counting from zero.
    EXPECT_EQ(Game().LevelDesignSettings().ADStartStage(), 9);
}

TEST_F(Tables, EveryAuthoredItemHasItsPictureInTheBundle) {
    struct Baked final : BundleSprites {
        // The first argument is ignored, because every picture is looked up by name in the one
        // bundle.
        Sprite GetSprite(std::string_view, std::string_view name) override { return bundle.GetSprite(name); }
        Bundle bundle = Bundle::FromFile(Resources::Instance().Locate("Bundles/image").value());
    };
    // Must come before Provide: without a source of sprites the icon is empty, which shows that
    // the checks below really depend on the bundle.
    EXPECT_FALSE(Player().GetItemIcon(1));
    GetWorld().Provide<BundleSprites>(std::make_unique<Baked>());
    for (const char* table : {"Item", "ItemBundle"}) {
        for (const TableRow& row : ReadTable(table))
            EXPECT_TRUE(Player().GetItemIcon(Player().GetItemIconID(row.Int(0)))) << row.Line();
    }
    // The lenient loaders would pass over a slip in silence.
    EXPECT_EQ(Game().GetShopDataCount(), std::ssize(ReadTable("Market")));
    EXPECT_EQ(Game().GetAttendanceData().size(), 7u);
    EXPECT_EQ(Player().GetAllTimePackageData().size(), ReadTable("Sale").size());
    EXPECT_EQ(Player().GetAllSafeboxData().size(), ReadTable("Reserve").size());
}

TEST_F(Tables, DesignDataServesEverySoundAndGoal) {
    DesignData& design = DesignData::Instance();
    for (int sound = 0; sound < kSoundTypeCount; ++sound)
        EXPECT_TRUE(design.GetSound(static_cast<SoundType>(sound))) << sound;
    // Starts at 1 to leave out type 0, and CNT itself is the end marker, not a mission.
    for (int type = 1; type < ToInt(MISSION_TYPE::CNT); ++type)
        EXPECT_TRUE(design.GetMissionSprite(static_cast<MISSION_TYPE>(type), 0)) << type;

    std::set<std::string> drinks;
    // Index -1 draws one of the drink pictures at random. If the three are equally likely, 60
    // draws miss one of them less than once in a billion runs. The set sorts the names, so their
    // order below is fixed.
    for (int draw = 0; draw < 60; ++draw)
        drinks.insert(design.GetMissionSprite(MISSION_TYPE::MISSION_DRINK, -1).Name());
    EXPECT_THAT(drinks, ElementsAre("drink1", "drink2", "drink3"));

    const LogCapture quiet;
    EXPECT_FALSE(design.GetMissionSprite(MISSION_TYPE::MISSION_BLOCK, 9));
    // For blocks, -1 is no random draw but simply an index without a picture, like 9.
    EXPECT_FALSE(design.GetMissionSprite(MISSION_TYPE::MISSION_BLOCK, -1));
    EXPECT_FALSE(design.GetAnimationObjetct(AnimationType::None));
}

}  // namespace
}  // namespace gh
