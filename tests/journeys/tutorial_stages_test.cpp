/*
 * Plays each lesson of the tutorial table on its own stage, with one test for each table entry.
 * Arrive brings a player there with the items that the earlier stages pay, the lit cells are
 * compared with what lies on the board, and the bot follows the steps and then plays on to the
 * end. The test parameter is a place in the table, not a stage number.
 */
#include <map>

#include "play/qel_stage_manager.h"
#include "tests/journeys/journey.h"
#include "turn/qel_stage.h"

namespace gh {
namespace {

using enum QelGOType;

// What the lit cells show, by stage number.
const std::map<int, QelGOType> kTaught = {
    {10, Grass}, {20, Box}, {30, Carpet},  {40, Ceramic}, {50, Ice},           {60, Lamp},
    {70, TeddyBear}, {80, Can}, {90, PostBox}, {100, Stone}, {110, Refrigerator},
};

class TutorialStage : public Journey, public testing::WithParamInterface<int> {
protected:
    // As a player who has spent nothing but has been given nothing else either: with what the stages paid.
    void Arrive(int stageIndex) {
        Start();
        game->UntilScene("PlayScene");
        game->UntilSettled();
        if (stageIndex == 0) return;
        std::array<int, 4> items{};
        for (const auto& row : std::span(GameManager::Instance().StageInfos()).first(stageIndex)) {
            for (std::size_t i = 0; i < row.Reward.size(); ++i) {
                // Turns a reward into a place in items, which relies on the four item rewards
                // having consecutive values from Hammer on. Hammer + 2 with a count of 3 adds
                // three gloves; a reward outside 0 to 3 is skipped.
                const int item = row.Reward[i] - InGameTable::Hammer;
                if (item >= 0 && item < std::ssize(items)) items[item] += row.Count[i];
            }
        }
        Player().SetItemHammer(items[0]);
        Player().SetItemCrossLine(items[1]);
        Player().SetItemGlove(items[2]);
        Player().SetItemColor(items[3]);
        Player().SetInGameStageNum(stageIndex);
        // Both scenes have the same name, so the old manager's Ref going empty is the sign that it
        // has been replaced. Without that wait, the old stage could pass for the settled new one.
        const Ref<QelStageManager> before = QelStageManager::Find();
        game->Run("scene PlayScene");
        game->StepUntil([&] { return !before; }, "a new play scene");
        game->UntilSettled();
    }

    static QelStageManager& Manager() { return *QelStageManager::Find(); }

    static void ExpectLitExactlyWhere(QelGOType type) {
        std::vector<int> lit, taught;
        // Needs a running lesson, since the current step is read without a check.
        for (const CellIndex index : Manager().CurrentStep()->Index) lit.push_back(index.GetIndex());
        for (const Ref<QelCell>& cell : Manager().Stage()->NowCells()) {
            if (cell->IsConatinObjectType(type) || cell->CellType() == CELL_TYPE::OUTPUT)
                taught.push_back(cell->Index().GetIndex());
        }
        EXPECT_THAT(lit, testing::UnorderedElementsAreArray(taught));
    }
};

TEST_P(TutorialStage, LightsWhatItTeachesAndCanBeFollowedToItsEnd) {
    const Tutorial& tutorial = TutorialTable().at(GetParam());
    Arrive(tutorial.stage);
    ASSERT_TRUE(Manager().IsTuto());
    if (const auto taught = kTaught.find(tutorial.stage + 1); taught != kTaught.end()) ExpectLitExactlyWhere(taught->second);

    const int moves = Manager().Stage()->MoveRetain();
    for (const TutorialInfo& step : tutorial.steps) {
        ASSERT_EQ(Manager().CurrentStep(), &step);
        game->Run("bot");
        game->UntilSettled();
    }
    EXPECT_FALSE(Manager().IsTuto());
    // The comparison counts as 1 or 0: a lesson that begins with a swap costs one move, any other
    // costs none.
    EXPECT_EQ(Manager().Stage()->MoveRetain(), moves - (tutorial.steps.front().type == TutorialType::Swap));

    game->PlayStage();
    // The player has only what the stages paid, so losing is allowed here. What counts is that the
    // stage ends, with a single popup.
    EXPECT_THAT(Popups(), testing::ElementsAre(testing::AnyOf("PopupEnd", "PopupMoveMore")));
}

INSTANTIATE_TEST_SUITE_P(Every, TutorialStage, testing::Range(0, static_cast<int>(TutorialTable().size())));

}  // namespace
}  // namespace gh
