/*
 * Checks a loaded board from the outside: its border, placing and mask, the pictures and effects
 * of its objects, how hits spread, and how pooled objects are reused. Tests load a stage from a
 * text picture whose rows run from top to bottom, while y counts upwards from the bottom row. They
 * then hit cells or play a move and compare sprites, positions or pool counts. The pool counts
 * matter most for order, since they are taken before and after a load or a turn.
 */
#include "board/background_object.h"
#include "board/map/qel_frame.h"
#include "board/objects/qel_particle.h"
#include "board/objects/qel_particle_manager.h"
#include "engine/draw/drawables/sprite_renderer.h"
#include "engine/draw/render/renderer.h"
#include "engine/draw/views/camera.h"
#include "tests/board/stage_world.h"

namespace gh {
namespace {

class Board : public StageWorld {
protected:
    // The named part must exist under Body, as the result of Find is used without a check.
    static SpriteRenderer& Part(const QelGO* object, const std::string& name) {
        return *object->GetNode().Find("Body/" + name)->Get<SpriteRenderer>();
    }
    std::string SpriteOf(int x, int y, QelGOType type) const {
        return Part(Cell(x, y).Find(type), "Picture").sprite.Name();
    }
};

TEST_F(Board, TheBorderFollowsTheOutline) {
    Load("map: # r g # / b y # r / r g b #");
    // A map of 4 by 3 cells has 5 by 4 corners. The table holds 15 where none of the cells around
    // a corner is on the board, and 14 at the one corner where all four are. Its rows run
    // downwards, hence the 3 - y.
    const std::vector<std::vector<int>> rows = {
        {15, 7, 11, 3, 15}, {7, 13, 6, 8, 3}, {9, 14, 12, 5, 0}, {1, 2, 2, 0, 15}};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(Stage().NowMap().Frames()[CellIndex(x, y, true).GetIndex()]->Value(), rows[3 - y][x])
                << x << ',' << y;
        }
    }
}

TEST_F(Board, EachMapIsCentredOnItsPlace) {
    Load("goals box ; map: # # B ; map right: B r / g b ; map up: B");
    const auto& maps = Stage().Maps();
    // The centre is that of the cells in use, not of the picture: the single box in the third
    // column lies exactly on the map's place.
    EXPECT_EQ(maps[0]->CellAt({2, 0}).Position(), Vec2(380, -380));
    // Cells are 76 apart, so in a map of 2 by 2 the upper right one lies 38 from the centre both
    // ways.
    EXPECT_EQ(maps[1]->CellAt({1, 1}).Position(), Vec2(1900 + 38, -380 + 38));
    EXPECT_EQ(maps[1]->GOBoard().WorldPosition(), Vec2(1900, -380));
    // Each heading places a map beside the one before it: 1520 to the right of the first, then
    // 1520 above the second.
    EXPECT_EQ(maps[2]->GOBoard().WorldPosition(), Vec2(1900, 1140));
}

TEST_F(Board, TheMaskIsTheOutlineAndLiftsTheLoadingCover) {
    Load("map: # _ _ # / _ _ # _ / _ _ _ #");
    // The cover is still there after 99 frames and has to be gone after the hundredth.
    GetWorld().StepFrames(99);
    EXPECT_TRUE(harness.shown.isLoading);
    GetWorld().Step();
    EXPECT_FALSE(harness.shown.isLoading);

    // The green sheet shows only inside the mask, so a green pixel means that the mask is open
    // there.
    const Ref<Camera> camera = Template::Parse(R"(
View: pos=380,-380
  + Camera background=#000000
  Sheet:
    + SpriteRenderer sprite=block/mask14 color=#00ff00 size=900 maskInteraction=inside sortingLayer=Effect
)")
                                   .Instantiate<Camera>();
    const Screenshot shot = TakeScreenshot();
    // The loops go one cell past the picture on every side, to catch a mask that spills over the
    // edge.
    for (int y = -1; y <= 3; ++y) {
        for (int x = -1; x <= 4; ++x) {
            const Vec2 point = camera->WorldToScreenPoint(Stage().GetBlockPosition({x, y}) + Vec2(20, -20));
            // IsOnGrid has to come first, because the loop also visits indexes such as -1 for
            // which there is no cell.
            const bool isOnBoard = CellIndex(x, y).IsOnGrid() && Cell(x, y).IsVisibleBoard();
            EXPECT_EQ(shot.At(static_cast<int>(point.x), static_cast<int>(point.y)).g > 0.9f, isOnBoard)
                << x << ',' << y;
        }
    }
}

TEST_F(Board, ASecondLoadReusesEverything) {
    const char* source = "goals box ; map: r- g* @ / B2 L T+g / . . .+c / . . . ; map: B . . / . . . / . . .";
    Load(source);
    const int out = Pools().out;
    harness.Unload();
    EXPECT_EQ(Pools().out, 0);
    // All that was out is now idle and nothing more, so a second load that made even one new
    // object would raise the idle count below.
    EXPECT_EQ(Pools().idle, out);
    Load(source);
    harness.Unload();
    EXPECT_EQ(Pools().idle, out);
}

TEST_F(Board, AnObjectTakenAfterABigBombKeepsNothingOfIt) {
    Load("map: r*");
    QelGO& bomb = *Cell(0, 0).Jewel();
    bomb.SetBigBomb();
    // The state must be seen to be set, or its absence after reuse would prove nothing.
    ASSERT_TRUE(bomb.IsHitAble());
    harness.Unload();
    auto& pool = ObjectPoolManager::Instance().ObjectPoolQelGO();
    std::vector<Ref<QelGO>> taken;
    // The objects taken are held until the bomb turns up, so that the pool cannot hand out the
    // same one twice. The limit of 100 ends the search if it never does.
    while (taken.size() < 100 && (taken.empty() || taken.back().Get() != &bomb))
        taken.push_back(pool.GetObject());
    ASSERT_EQ(taken.back().Get(), &bomb);
    EXPECT_EQ(bomb.Type(), QelGOType::None);
    EXPECT_FALSE(bomb.IsBigBomb());
    EXPECT_FALSE(bomb.IsHitAble());
    for (const Ref<QelGO>& object : taken) pool.Dispose(object);
}

TEST(BoardPools, OutliveTheSceneOfARunningTurn) {
    CoreWorld run;
    run.SetResource("Templates/Scenes/bare.tpl", "Bare:\n");
    run.Restart();
    StageHarness harness;
    harness.Load(StageFromSource(TestSource("map: r- g* @ / . . . / . . .")));
    harness.Begin({{0, 2}, {}, ITEM_TYPE::ITEM_HAMMER});
    // The hammer's turn is stopped after 24 frames, while objects and effects may still be out of
    // the pools.
    run.GetWorld().StepFrames(24);

    run.GetWorld().LoadScene("Bare");
    ObjectPoolManager::Census before;
    // The census is taken within the step that changes the scene. Afterwards its out and idle
    // objects must all be idle, so none was lost with the old scene.
    run.GetWorld().Step(World::kSteppedFrame, [&] { before = ObjectPoolManager::Instance().Count(); });
    EXPECT_EQ(ObjectPoolManager::Instance().Count().out, 0);
    EXPECT_EQ(ObjectPoolManager::Instance().Count().idle, before.out + before.idle);
    EXPECT_EQ(RunningStage::Find(), nullptr);
}

TEST_F(Board, EveryKindAndLevelHasItsPictureAndBreaksWithAnEffect) {
    for (const std::string jewel : {"r", "y", "g", "b", "p", "o"}) {
        Load("map: " + jewel + " " + jewel + "- " + jewel + "| " + jewel + "*");
        for (int x = 0; x < 4; ++x) {
            QelGO& object = *Cell(x, 0).Jewel();
            const QelParticle* look = object.ParticleManager().HeldMakeParticle();
            // Exactly one of the two may be seen: the plain picture, or the playing effect that a
            // special holds in its place.
            EXPECT_NE(Part(&object, "Picture").IsShown(), look && look->IsPlay()) << jewel << x;
            EXPECT_NE(object.ParticleManager().DestroyParticle(), nullptr) << jewel << x;
        }
    }
    for (const char* obstacle : {"B8", "S4", "T2", "C", "_+g8", "_+t", "_+i8", "_+x4"}) {
        Load(std::string("map: ") + obstacle);
        // The front object is looked up anew on each round, since a hit can remove it. The loop
        // ends only because hits go on wearing the cell down.
        while (!Cell(0, 0).QelGOs().empty()) {
            QelGO& object = *Cell(0, 0).QelGOs().front();
            EXPECT_TRUE(Part(&object, "Picture").sprite) << obstacle << object.Level();
            EXPECT_NE(object.ParticleManager().DestroyParticle(), nullptr) << obstacle << object.Level();
            Cell(0, 0).Hit();
        }
    }
}

// Broken a level at a time, each waiting out the effect of the one before, they need nothing that was not
// made while the stage loaded.
TEST_F(Board, ObstaclesBreakToTheEndWithEffectsMadeAhead) {
    for (const char* obstacle : {"B8", "S4", "T2", "_+g8", "_+i8", "_+x4"}) {
        Load(std::string("map: ") + obstacle);
        const int before = Pools().Made();
        // The limit of 20 is well above the highest level used here, 8, so an obstacle that does
        // not break fails the test instead of hanging it.
        for (int hits = 0; !Cell(0, 0).QelGOs().empty() && hits < 20; ++hits) {
            Cell(0, 0).Hit();
            GetWorld().StepFrames(60);
        }
        EXPECT_TRUE(Cell(0, 0).QelGOs().empty()) << obstacle;
        EXPECT_EQ(Pools().Made(), before) << obstacle;
    }
}

// Two rainbows strike every cell, obstacles and all, each with a hit of its own.
TEST_F(Board, TwoRainbowsStrikeWithHitsMadeAhead) {
    Load("map: @ @ B8 / B8 _+g8 S4 / r g b");
    auto& hits = ObjectPoolManager::Instance().ObjectPoolParticle(AnimationType::ColorHit);
    const int before = ObjectPoolManager::CountOf(hits).Made();
    Play({{0, 2}, CellIndex::Right});
    // The board has nine cells, so more than 8 means at least one hit for each.
    EXPECT_GT(hits.RunningObject().size(), 8u);
    EXPECT_EQ(ObjectPoolManager::CountOf(hits).Made(), before);
}

TEST_F(Board, CarpetJoinsUpWithItsNeighbours) {
    Load("map: _+c _ _+c / _+c _+c _+c");
    EXPECT_EQ(SpriteOf(0, 0, QelGOType::Carpet), "carpet11");
    EXPECT_EQ(SpriteOf(1, 0, QelGOType::Carpet), "carpet14");
    EXPECT_EQ(SpriteOf(2, 1, QelGOType::Carpet), "carpet3");
    // Laying carpet on one cell must also change the pictures of those beside it: the cell below
    // now joins on three sides, and the one to the right on two.
    Cell(1, 1).Graw();
    EXPECT_EQ(SpriteOf(1, 1, QelGOType::Carpet), "carpet6");
    EXPECT_EQ(SpriteOf(1, 0, QelGOType::Carpet), "carpet12");
    EXPECT_EQ(SpriteOf(2, 1, QelGOType::Carpet), "carpet7");
}

TEST_F(Board, AHitGoesToTheRightObjects) {
    struct Case {
        const char* before;
        CellHit hit;
        const char* after;
    };
    // What lies on top takes the hit first: ice or a chain is worn down while the jewel and what
    // is under it stay. A near hit reaches the box next door only when isNearHit is set, and there
    // too the ice goes before a level of the box. With isHitChain, x3 drops by two instead of one.
    const Case cases[] = {
        {"r+g+i B2", {}, "r+g B2"},
        {"r+g B2", {.isUnderHit = true}, "_ B2"},
        {"r+g+t B2+i", {.isUnderHit = true, .isNearHit = true}, "_+t B2"},
        {"r+g+x3 B2", {.isUnderHit = true, .isNearHit = true}, "r+g+x2 B2"},
        {"r+g+x3 B2", {.isUnderHit = true, .isHitChain = true}, "r+g+x B2"},
        {"r T2+x", {.isNearHit = true}, "_ T2+x"},
        {"L B2", {.isNearHit = true}, "L B2"},
    };
    for (const Case& c : cases) {
        Load(std::string("map: ") + c.before);
        Cell(0, 0).Hit(c.hit);
        EXPECT_EQ(Picture(), c.after) << c.before;
    }
}

TEST_F(Board, TheHintFlashesUntilThePlayerActs) {
    Load("map: r r g r");
    Cell(3, 0).StartHintAnimation(true, CellIndex::Left.GetFourDirectionIndex());
    const SpriteRenderer& hint = Part(Cell(3, 0).Jewel(), "Hint");
    const SpriteRenderer& picture = Part(Cell(3, 0).Jewel(), "Picture");
    // The order is read from a jewel that is not hinted at, and the moving one must be drawn one
    // step above it.
    const int usualOrder = Part(Cell(0, 0).Jewel(), "Picture").sortingOrder;
    Wait(0.25f);
    EXPECT_TRUE(hint.IsShown());
    EXPECT_NEAR(hint.color.a, 0.5f, 0.05f);
    EXPECT_LT(picture.GetNode().WorldPosition().x, Cell(3, 0).Position().x);
    EXPECT_EQ(picture.sortingOrder, usualOrder + 1);

    harness.SetState(PlayState::Play);
    Wait(0.1f);
    EXPECT_FALSE(hint.IsShown());
    EXPECT_EQ(picture.GetNode().WorldPosition(), Cell(3, 0).Position());
    EXPECT_EQ(picture.sortingOrder, usualOrder);
}

TEST_F(Board, AnOrangeBombShowsThatItIsArmed) {
    Load("map: o*");
    QelGO& bomb = *Cell(0, 0).Jewel();
    const SpriteRenderer& cracks = Part(&bomb, "Hint");
    Cell(0, 0).Hit();
    Wait(1);
    EXPECT_TRUE(cracks.IsShown() && cracks.sprite);
    bomb.DestroySecondBomb(true);
    // The cracks are read again after the bomb has left its cell, so they must not stay lit on the
    // object itself.
    Cell(0, 0).Forget(QelGOType::Bomb);
    GetWorld().Step();
    EXPECT_FALSE(cracks.IsShown());
}

TEST_F(Board, OnlyTheStreakIsHeardWhileAStageLoads) {
    Load("map: r");
    for (const PlayState state : {PlayState::Loading, PlayState::Idle}) {
        harness.SetState(state);
        QelParticle::Take(AnimationType::Block2Destroy).PlayOnce();
        QelParticle::Take(AnimationType::ToolBox).PlayOnce();
        // The comparison gives 0 or 1, so the block must be silent in Loading and heard once in
        // Idle.
        EXPECT_EQ(TimesHeard("BlockDestory"), state == PlayState::Idle);
        EXPECT_EQ(TimesHeard("WinnigStreakBox"), 1);
    }
}

TEST_F(Board, TheCamerasKeepTheWholeWidthInView) {
    const Ref<Camera> camera = Template::Parse(R"(
View:
  + Camera
  Sky:
    + BackgroundObject _top=Top _bottom=Bottom
  Top:
  Bottom:
)")
                                   .Instantiate<Camera>();
    // Half the view is at least 640 high and 360 wide. At 1080 by 2400 a half height of 640 would
    // show only 288 to each side, so it grows to 800, as 800 * 1080 / 2400 = 360. At 900 by 1200,
    // 640 already shows 480.
    for (const auto& [screen, halfHeight] :
         {std::pair(Vec2(1080, 2400), 800), {{1080, 1920}, 640}, {{900, 1200}, 640}}) {
        GetWorld().SetScreenSize(screen);
        GetWorld().Step();
        EXPECT_EQ(camera->OrthographicSize(), halfHeight);
        EXPECT_EQ(camera->GetNode().Find("Top")->LocalPosition().y, halfHeight - 350);
    }
}

}  // namespace
}  // namespace gh
