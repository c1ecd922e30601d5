/*
 * Tests the bot that plays stages: first which move it picks on small boards drawn as text, then
 * whether batches of whole games give usable statistics. Each board offers at least two matches,
 * so the pick shows what the bot values. The batch test plays the same seeds with the stage's own
 * moves and with spare ones, and compares the two records.
 */
#include "tests/board/stage_world.h"
#include "tools/bot/player/stage_bot.h"
#include "tools/bot/survey/batch.h"

namespace gh {
namespace {

using StageBot = StageWorld;

TEST_F(StageBot, ChoosesTheMoveThatAnAttentivePlayerWould) {
    struct Case {
        const char* what;
        const char* stage;
        // The two cells of the swap, in any order, as the same move can be written from either
        // end.
        CellIndex one, other;
    };
    // In g g y g # r r y r, swapping cells 2 and 3 lines up three greens, and swapping 7 and 8
    // three reds. The wall at 4 keeps them apart. The last line of a map is row 0, so a red at {7,
    // 1} lies above the gap in the reds and dropping it in makes four.
    const Case cases[] = {
        {"the goal's colour", "goals red 9 ; map: g g y g # r r y r", {7, 0}, {8, 0}},
        {"the other colour", "goals green 9 ; map: g g y g # r r y r", {2, 0}, {3, 0}},
        {"grass", "goals grass ; map: g g y g # r+g r y r", {7, 0}, {8, 0}},
        {"beside a crate", "goals box ; map: g g y g # r r y r / B # # # # # # # #", {2, 1}, {3, 1}},
        {"from the carpet", "goals carpet ; map: g g y g # r+c r y r", {7, 0}, {8, 0}},
        {"under a lamp", "goals lamp 1 ; map: # # # # # L # # # / g g y g # r r y r", {7, 0}, {8, 0}},
        {"a four", "goals green 99 ; map: # # # # # # # r # / g g y g # r r y r", {7, 0}, {7, 1}},
        {"a blast that reaches a stone",
         "goals stone ; map: g g y g # # / # # # # # # / r- r y r # S",
         {2, 0},
         {3, 0}},
        {"not through a chain", "goals red 9 ; map: g g y g # r r y r+x", {2, 0}, {3, 0}},
        {"not with ice", "goals red 9 ; map: g g y g # r+i r y r", {2, 0}, {3, 0}},
        {"into a gap", "goals red 9 ; map: g g y g # r r _ r", {7, 0}, {8, 0}},
    };
    for (const auto& [what, stage, one, other] : cases) {
        SCOPED_TRACE(what);
        Load(stage);
        const StageMove move = bot::ChooseMove(Stage()).value();
        EXPECT_THAT((std::array{move.pivot, move.pivot + move.direction}),
                    testing::UnorderedElementsAre(one, other));
        EXPECT_TRUE(harness.IsAllowed(move));
    }
    Load("map: r g b");
    // No swap makes a match here, so there is no move to return.
    EXPECT_FALSE(bot::ChooseMove(Stage()));
}

TEST(BotBatch, GamesWithSpareMovesTellHowTheStageItselfGoes) {
    const std::vector<bot::Design> designs = bot::ReadDesigns(SourceFolder() / "content", "25");
    const int moves = designs.front().Moves();
    const bot::Record exact = bot::PlayBatch(designs, {.seeds = 12}).front();
    // Playing on to 60 moves lets one batch answer for any limit up to that. Cut off at the
    // stage's own moves, it must agree exactly with the batch played to them, also when two
    // processes share the work.
    const bot::Record spare = bot::PlayBatch(designs, {.seeds = 12, .processes = 2, .spareUpTo = 60}).front();

    EXPECT_EQ(spare.WinRate(moves), exact.WinRate(moves));
    EXPECT_EQ(spare.MovesLeft(moves), exact.MovesLeft(moves));
    EXPECT_GT(spare.WinRate(60), exact.WinRate(60));
    // Twelve seeds give rates in steps of about 0.08, hence the wide tolerance.
    EXPECT_NEAR(spare.WinRate(spare.MovesFor(0.75).value()), 0.75, 0.15);
    EXPECT_FALSE(exact.MovesFor(1));
}

}  // namespace
}  // namespace gh
