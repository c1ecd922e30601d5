/*
 * Checks the shipped stages as data: that the bot can win them, that new features come one at a
 * time and return, and that the tutorials fit the boards they run on. The tests load stage files
 * by zero-based index and deal or play them on one shared table, while the design settings count
 * stages from 1, so many lines convert between the two. Errors logged along the way fail a test at
 * its end.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/game/game_manager.h"
#include "engine/base/log.h"
#include "play/tutorial/tutorial_table.h"
#include "tools/bot/survey/table.h"

namespace gh {
namespace {

using enum QelGOType;

class Designs : public testing::Test {
protected:
    // Runs before the members are destroyed, so the log still holds what loading, dealing and
    // playing wrote.
    ~Designs() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    static GameManager& Game() { return GameManager::Instance(); }
    static int StageCount() { return static_cast<int>(Game().StageInfos().size()); }

    // At the lowest win rate that any stage may have, so many losses in a row come once in a million.
    bool IsWonOnSomeSeed(const StageFile& file, int moves) {
        // A stage won 12 times in 100 loses 110 games in a row with a chance of 0.88^110, just
        // under one in a million. The first win ends the search, so easy stages cost few games.
        for (int seed = 1; seed <= 110; ++seed) {
            if (table.Play(file, seed, moves).isWon) return true;
        }
        return false;
    }

    // Takes a stage number from 1 up and adds the item's counts over the stages before it: for 10
    // it reads rows 0 to 8, for 1 none.
    static int PaidBefore(int stageNumber, int item) {
        int paid = 0;
        for (const auto& row : std::span(Game().StageInfos()).first(stageNumber - 1)) {
            for (std::size_t i = 0; i < row.Reward.size(); ++i)
                paid += row.Reward[i] == item ? row.Count[i] : 0;
        }
        return paid;
    }

    LogCapture log;
    bot::Table table;
};
using DesignsLong = Designs;

// The obstacles, the goals and the ways of falling that a stage has.
std::set<std::string> FeaturesOf(const StageFile& file) {
    // A set, so a feature counts once for a stage however many cells have it.
    std::set<std::string> features;
    if (file.maps.size() > 1) features.insert("maps");
    for (const WarpPair& pair : file.pairs) features.insert(pair.isNormalOut ? "links" : "warps");
    for (const MissionInfo& mission : file.information.Missions)
        features.insert("goal " + std::to_string(ToInt(mission.MissionType)));
    for (const MapRecord& map : file.maps) {
        for (const CellRecord& cell : map.cells) {
            if (cell.gravity != CellIndex::Down) features.insert("gravity");
            for (const CellRecord::Object& object : cell.objects) {
                if (!IsJewel(object.type)) features.insert("kind " + std::to_string(ToInt(object.type)));
            }
        }
    }
    return features;
}

// Of the first map, wherever it lies on the grid.
std::string OutlineOf(const StageFile& file) {
    std::string outline;
    for (const CellRecord& cell : file.maps.front().cells) outline += cell.isVisible ? '.' : '#';
    // Cuts the hidden cells before the first visible one and after the last, so the same shape
    // elsewhere on the grid gives the same text. The last visible cell is dropped too, which loses
    // nothing as it is a dot in each outline: ##.#.## becomes .#. A map needs at least one visible
    // cell, or substr throws.
    return outline.substr(outline.find('.'), outline.rfind('.') - outline.find('.'));
}

TEST_F(DesignsLong, TheBotWinsEveryStage) {
    for (int stage = 0; stage < StageCount(); ++stage) {
        const StageFile file = LoadStageFile(stage);
        EXPECT_TRUE(IsWonOnSomeSeed(file, file.information.MoveNum)) << file.name;
    }
}

TEST_F(DesignsLong, TheBotWinsEveryStageOfTheLoopAtItsFewestMoves) {
    for (const auto& slot : Game().LoopStageInfos()) {
        // Slots count stages from 1 and files from 0.
        const StageFile file = LoadStageFile(slot.Stage - 1);
        EXPECT_LE(slot.MinimumMove, file.information.MoveNum) << file.name;
        EXPECT_TRUE(IsWonOnSomeSeed(file, slot.MinimumMove)) << file.name;
    }
}

TEST_F(Designs, NewThingsComeOneAtATimeAndComeBack) {
    std::map<std::string, int> uses;
    std::set<std::string> outlines;
    for (int stage = 0; stage < StageCount(); ++stage) {
        const StageFile file = LoadStageFile(stage);
        outlines.insert(OutlineOf(file));
        std::vector<std::string> fresh;
        for (const std::string& feature : FeaturesOf(file)) {
            // A goal comes with its obstacle, and a spoon with its ice.
            const bool comesAlong =
                feature.starts_with("goal") || feature == "kind " + std::to_string(ToInt(Spoon));
            // The count comes first in the condition, so that features that come along are counted
            // too. Stages are walked in order, so a count of 0 means that no earlier stage had the
            // feature.
            if (uses[feature]++ == 0 && !comesAlong) fresh.push_back(feature);
        }
        EXPECT_THAT(fresh, testing::SizeIs(testing::Le(1))) << file.name;
    }
    constexpr int kObstacles = 14, kGoals = 12, kWaysOfFalling = 4;
    // 14 + 12 + 4 = 30 names. The ways of falling are maps, links, warps and gravity. A feature
    // added to the stages has to be added to these numbers.
    EXPECT_EQ(uses.size(), kObstacles + kGoals + kWaysOfFalling);
    EXPECT_THAT(uses, testing::Each(testing::Pair(testing::_, testing::Ge(4))));
    EXPECT_GE(outlines.size(), 60);
}

TEST_F(Designs, ATutorialLightsExactlyWhatItTeaches) {
    // Keyed by stage number from 1, hence the + 1 at the lookup. A touch tutorial on a stage that
    // is not listed makes at() throw.
    const std::map<int, QelGOType> taught = {
        {10, Grass},     {20, Box}, {30, Carpet},  {40, Ceramic}, {50, Ice},           {60, Lamp},
        {70, TeddyBear}, {80, Can}, {90, PostBox}, {100, Stone},  {110, Refrigerator},
    };
    for (const auto& [stage, steps] : TutorialTable()) {
        if (steps.front().type != TutorialType::Touch) continue;
        CellSet lit, shown;
        for (const CellIndex index : steps.front().Index) lit.set(index.GetIndex());
        // Lit cells are compared with the dealt board in both directions, so a cell left dark
        // fails as much as one lit needlessly. Output cells belong to the lesson wherever they
        // occur.
        for (const Ref<QelCell>& cell : table.Deal(LoadStageFile(stage), 1).Stage().NowCells()) {
            shown[cell->Index().GetIndex()] =
                cell->IsConatinObjectType(taught.at(stage + 1)) || cell->CellType() == CELL_TYPE::OUTPUT;
        }
        EXPECT_EQ(lit, shown) << "stage " << stage + 1;
    }
}

TEST_F(Designs, TheTaughtMovesWorkOnEverySeedAndLeaveTheStageToBePlayed) {
    constexpr ITEM_TYPE kNone = ITEM_TYPE::ITEM_NONE;
    for (const auto& [stage, steps] : TutorialTable()) {
        for (const TutorialInfo& step : steps) {
            // The item's place counted from the hammer, which is 0. Steps that teach no item come
            // out negative and swap without one.
            const int item = ToInt(step.type) - ToInt(TutorialType::ItemHammer);
            for (int seed = 1; seed <= 10; ++seed) {
                for (const auto [index, direction] : step.Swap) {
                    SCOPED_TRACE(testing::Message() << "stage " << stage + 1 << ", seed " << seed);
                    // Dealt afresh for each swap, so the swaps of a step do not build on one
                    // another.
                    StageHarness& harness = table.Deal(LoadStageFile(stage), seed);
                    const StageMove move{index, direction, item < 0 ? kNone : static_cast<ITEM_TYPE>(item)};
                    ASSERT_TRUE(harness.IsAllowed(move));
                    EXPECT_EQ(harness.Play(move), Outcome::Ready);
                }
            }
        }
    }
}

TEST_F(Designs, WhatIsUnlockedHasBeenPaidBeforeAndIsTaughtThere) {
    const LevelDesignSetting& design = Game().LevelDesignSettings();
    for (const auto& [stage, steps] : TutorialTable()) {
        const int item = ToInt(steps.front().type) - ToInt(TutorialType::ItemHammer);
        if (item < 0) continue;
        EXPECT_EQ(design.ItemStartTime().at(item), stage + 1);
        // Leaves out the tutorial's own stage, so the item must have been paid by an earlier one.
        // The sum relies on the items having consecutive numbers from Hammer on, in the order of
        // the tutorial types.
        EXPECT_GT(PaidBefore(stage + 1, InGameTable::Hammer + item), 0);
    }
    constexpr int kBoosterTutorial = 6;
    EXPECT_EQ(design.BoostItemStartTime().front(), kBoosterTutorial);
    for (int boost = 0; boost < ToInt(BOOST_TYPE::BOOST_CNT); ++boost) {
        // The same rule for boosters, numbered from Missile on.
        EXPECT_GT(PaidBefore(design.BoostItemStartTime().at(boost), InGameTable::Missile + boost), 0);
    }
}

}  // namespace
}  // namespace gh
