/*
 * Plays long runs of generated stages with chosen and random moves, and checks rules that must
 * hold on any board instead of expected pictures. PlayTurns loads stage after stage and PlayStage
 * plays each to its end, calling CheckBoard after a move and CheckPools once effects have died
 * down, while WatchFall runs on every frame. One test flips bits in compiled stages first, one
 * lets the worker run freely, and the last compares whole runs by their history. The random
 * generators are seeded, so a failing run can be repeated from its seed.
 */
#include <cstdlib>
#include <thread>

#include "board/objects/qel_particle_manager.h"
#include "tests/board/random_stage.h"
#include "tests/board/stage_world.h"

namespace gh {
namespace {

// GLIMMERHOLT_RANDOM_TURNS and GLIMMERHOLT_RANDOM_SEED make a longer or another run.
int Setting(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? ParseInt(text).value_or(usual) : usual;
}

// Flips bits one at a time, and keeps each flip that the reader takes.
void Scramble(std::vector<std::uint8_t>& bytes, Random& random) {
    for (int flips = random.Range(10, 200); flips > 0; --flips) {
        // The upper bound of Range is exclusive, so the last kMapCells bytes are never picked. The
        // file must be longer than that.
        std::uint8_t& byte = bytes[random.Range(0, static_cast<int>(bytes.size()) - kMapCells)];
        const int bit = 1 << random.Range(0, 8);
        byte ^= bit;
        try {
            ReadStageFile(bytes, "scrambled");
        } catch (const StageError&) {
            // A second XOR with the same bit restores the byte. Any exception other than
            // StageError escapes and fails the test.
            byte ^= bit;
        }
    }
}

class RandomPlay : public StageWorld {
protected:
    using StageWorld::StageWorld;

    void PlayTurns(int turns, int seed) {
        RandomStages stages(seed);
        // Moves have a generator of their own, so the number of draws spent on moves does not
        // change which stages come next.
        _random = Random(seed);
        harness.onFrame = [this] { WatchFall(); };
        // The turns are counted across stages and looked at only between them, so the last stage
        // is played out and the total may overshoot.
        for (int stage = 0; _turns < turns && !HasFailure(); ++stage) {
            harness.Load(stages.Next());
            SCOPED_TRACE(stages.Source());
            // Every other stage is played in a hurry, with the last turn's effects still in the air.
            PlayStage(stage % 2 == 0);
            harness.Unload();
            // With the stage unloaded, anything still out of a pool has leaked.
            ASSERT_EQ(Pools().out, 0);
        }
    }

    // Mostly the hint; otherwise any swap or item that a player could try.
    StageMove ChooseMove() {
        // value() throws when there is no hint, so this may be called only on a board that has a
        // move, which is what Ready and SwappedBack stand for.
        const StageMove hinted = harness.HintedMove().value();
        // The hint is taken three times out of four.
        if (_random.Range(0, 4) > 0 && harness.IsAllowed(hinted)) return hinted;
        for (;;) {
            // Draws 0 to 3 are items and 4 to 7 a plain swap, so half of these tries use an item.
            // Tries that are not allowed are simply drawn again.
            const int item = _random.Range(0, 8);
            const StageMove move{CellIndex::FromKey(_random.Range(0, kMapCells)),
                                 CellIndex::FourDirection[_random.Range(0, 4)],
                                 item < 4 ? static_cast<ITEM_TYPE>(item) : ITEM_TYPE::ITEM_NONE};
            if (harness.IsAllowed(move)) return move;
        }
    }

    // Once the effects have played out, all that is out of the pools is on the board.
    void CheckPools() {
        // Gives the effects up to 8 waits of 0.75 seconds, six in all, and stops as soon as the
        // counts agree.
        for (int waits = 0; waits < 8 && Pools().out != ObjectsOnTheBoard(); ++waits) Wait(0.75f);
        EXPECT_EQ(Pools().out, ObjectsOnTheBoard());
    }

    std::string history;
    std::map<Outcome, int> outcomes;

private:
    void PlayStage(bool isHurried) {
        Outcome outcome = harness.Continue(Stage().MoveRetain());
        while ((outcome == Outcome::Ready || outcome == Outcome::SwappedBack) && !HasFailure()) {
            const StageMove move = ChooseMove();
            SCOPED_TRACE(fmt::format("from {} by {} with item {} on\n{}", move.pivot.ToString(),
                                     move.direction.ToString(), ToInt(move.item),
                                     PictureOf(Stage().NowMap())));
            // One move must end its turn exactly once: a second ending would start the next turn
            // twice, and a missing one would leave the player stuck.
            const int endings = harness.shown.endings;
            outcome = harness.Play(move);
            ++outcomes[outcome];
            ++_turns;
            history += Picture();
            CheckBoard(outcome);
            if (!isHurried) CheckPools();
            ASSERT_EQ(harness.shown.endings, endings + 1);
        }
        if (outcome == Outcome::Cleared) {
            ASSERT_EQ(harness.PlayBonus(), Outcome::BonusOver);
            CheckBoard(Outcome::BonusOver);
        }
        CheckPools();
        // The goals are compared last because a counter may trail the real count while effects are
        // in the air. The real count can drop below zero when a match overshoots, and the counter
        // then shows 0.
        for (std::size_t i = 0; i < harness.shown.goals.size(); ++i) {
            EXPECT_EQ(harness.shown.goals[i], std::max(Stage().MissionRetainValues()[i], 0));
        }
        EXPECT_THAT(log.Errors(), testing::IsEmpty());
    }

    // Nothing but lamps may be hit during a fall.
    void WatchFall() {
        // Without stepping, the worker has its own thread, and yielding gives it a chance to run
        // between frames.
        if (!GetWorld().IsStepped()) std::this_thread::yield();
        if (!Stage().IsFalling()) return _duringFall.reset();
        int state = Stage().RedBlockDestroyNum();
        for (const Ref<QelCell>& cell : Stage().NowCells()) {
            for (const Ref<QelGO>& object : cell->QelGOs()) {
                // Adding 1 to the level makes an obstacle on its last level, 0, still weigh 1000,
                // so its removal shows as well as the loss of a level. Jewels weigh nothing, as
                // new ones may drop in during a fall, but a bomb that still has to go off counts
                // 1.
                state += object->IsSecondBomb() + (object->IsMoveAble() ? 0 : 1000 * (object->Level() + 1));
            }
        }
        EXPECT_EQ(_duringFall.value_or(state), state) << "a hit landed during a fall";
        _duringFall = state;
    }

    // What must hold once a turn is over: no match left standing, a playable hint if play goes on,
    // at most one movable object in a cell, no empty cell that could still be filled, no bomb
    // waiting, and objects resting on their cells.
    void CheckBoard(Outcome outcome) {
        SCOPED_TRACE("which left\n" + PictureOf(Stage().NowMap()));
        ASSERT_NE(outcome, Outcome::Unsettled);
        EXPECT_FALSE(HasLine(Stage().NowMap().Contents()));
        if (outcome == Outcome::Ready) EXPECT_TRUE(harness.IsAllowed(harness.HintedMove().value()));
        for (const Ref<QelCell>& cell : Stage().NowCells()) {
            EXPECT_LE(std::ranges::count_if(cell->QelGOs(), &QelGO::IsMoveAble), 1);
            EXPECT_FALSE(cell->IsEmptyRegion() && IsFed(*cell)) << cell->Index().ToString();
            EXPECT_FALSE(cell->IsSecondBomb());
            for (const Ref<QelGO>& object : cell->QelGOs()) {
                EXPECT_GE(object->Level(), 0);
                EXPECT_LT(Distance(object->Position(), cell->Position()), 0.01f) << cell->Index().ToString();
                EXPECT_TRUE(object->GetNode().IsActiveInTree());
            }
        }
    }

    // A cell is fed by its own spawner or by a neighbour whose blocks move towards it: the cell
    // above feeds it if its direction is Down. A neighbour leading to a warp, holding nothing
    // movable or covered on the Block layer does not count.
    static bool IsFed(const QelCell& cell) {
        return cell.IsBlockMake() || std::ranges::any_of(CellIndex::FourDirection, [&](CellIndex direction) {
                   const QelCell* from = cell.Neighbour(direction);
                   return from && from->BlockMoveDirection() == -direction && !from->IsWarpTo() &&
                          from->IsContainMoveAbleObject() &&
                          !from->IsContainLayerObject(ObjectLayerType::Block);
               });
    }

    // What should be out of the pools, over all maps and not just the current one. Anything new
    // that is pooled and stays on the board has to be added here, or CheckPools fails.
    int ObjectsOnTheBoard() const {
        int count = 0;
        for (const Ref<QelMap>& map : Stage().Maps()) {
            count += 1 + kMapCells + kMapPoints;
            for (const Ref<QelCell>& cell : map->Cells()) {
                count += cell->CellType() == CELL_TYPE::OUTPUT;
                for (const Ref<QelGO>& object : cell->QelGOs()) {
                    const QelParticleManager& effects = object->ParticleManager();
                    count += 1 + (effects.HeldMakeParticle() != nullptr) +
                             (effects.HeldDestroyParticle() != nullptr);
                }
            }
        }
        return count;
    }

    Random _random;
    int _turns = 0;
    std::optional<int> _duringFall;
};

TEST_F(RandomPlay, EveryTurnLeavesASoundBoard) {
    PlayTurns(Setting("GLIMMERHOLT_RANDOM_TURNS", 600), Setting("GLIMMERHOLT_RANDOM_SEED", 1));
    // Guards against a run that looks fine because it never reached some ending. A much shorter
    // run set through the environment may miss one.
    for (const Outcome outcome :
         {Outcome::Ready, Outcome::SwappedBack, Outcome::Cleared, Outcome::OutOfMoves}) {
        EXPECT_GT(outcomes[outcome], 0) << ToInt(outcome);
    }
}

// Files that no source compiles to: any objects stacked on a cell, stray pairs, goals that nothing can meet.
TEST_F(RandomPlay, AnyFileThatLoadsCanBePlayed) {
    const int seed = Setting("GLIMMERHOLT_RANDOM_SEED", 1);
    RandomStages stages(seed);
    Random random(seed);
    for (int turns = Setting("GLIMMERHOLT_RANDOM_TURNS", 300); turns > 0 && !HasFailure();) {
        stages.Next();
        std::vector<std::uint8_t> bytes = bake::CompileStage(stages.Source());
        Scramble(bytes, random);
        try {
            harness.Load(ReadStageFile(bytes, "scrambled"));
        } catch (const StageError&) {
            // A refused file costs no turn, as turns are counted only in the inner loop.
            continue;
        }
        // Faults of design are logged as a stage loads.
        expectedErrors = static_cast<int>(log.Errors().size());
        SCOPED_TRACE(PictureOf(Stage().NowMap()));
        Outcome outcome = harness.Continue(10);
        // CheckBoard is not used here: objects stacked at random can break its limit of one
        // movable object in a cell. Settling, a quiet log and full pools are still required.
        for (; (outcome == Outcome::Ready || outcome == Outcome::SwappedBack) && turns > 0; --turns) {
            outcome = harness.Play(ChooseMove());
        }
        if (outcome == Outcome::Cleared) outcome = harness.PlayBonus();
        EXPECT_NE(outcome, Outcome::Unsettled);
        EXPECT_THAT(log.Errors(), testing::SizeIs(expectedErrors));
        CheckPools();
    }
}

class RandomPlayThreads : public RandomPlay {
protected:
    RandomPlayThreads() : RandomPlay({.isStepped = false}) {}
};

TEST_F(RandomPlayThreads, WithTheWorkerRunningFreely) {
    PlayTurns(Setting("GLIMMERHOLT_RANDOM_TURNS", 200), Setting("GLIMMERHOLT_RANDOM_SEED", 2));
}

TEST(Determinism, TheSameSeedAndMovesGiveTheSameBoards) {
    // The whole run happens in the constructor, so no test runner is needed; TestBody exists only
    // because it is pure virtual. Stages and moves use seed 3 in each run, which leaves the
    // world's seed as the only difference.
    struct Run : RandomPlay {
        explicit Run(std::uint64_t seed) : RandomPlay({.seed = seed}) { PlayTurns(40, 3); }
        void TestBody() override {}
        // The final frame number is part of the history, so a difference in timing shows even if
        // the boards agree.
        std::string History() { return history + std::to_string(GetWorld().Frame()); }
    };
    // The temporary is destroyed at the end of the statement, so one world is gone before the next
    // is built.
    const std::string first = Run(7).History();
    const std::string again = Run(7).History();
    const std::string other = Run(8).History();
    EXPECT_EQ(first, again);
    // Without this the test would also pass if the history were empty or ignored the seed.
    EXPECT_NE(first, other);
}

}  // namespace
}  // namespace gh
