#include <gmock/gmock.h>

#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/base/helper_threads.h"
#include "engine/draw/drawables/sprite_mask.h"
#include "engine/draw/list/draw_list.h"
#include "engine/draw/render/frame.h"
#include "engine/draw/render/renderer.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/world.h"
#include "engine/template/template.h"

namespace gh {
namespace {

constexpr float kFrame = 1.0f / 16;

class Particles : public testing::Test {
protected:
    static ParticleSystem& Make(const std::string& fields) {
        return *Template::Parse("Effect:\n  + ParticleSystem sprite=kit/fx_dot " + fields)
                    .Instantiate<ParticleSystem>();
    }
    static std::vector<Particle> At(const Emitter& emitter, double age) {
        std::vector<Particle> particles;
        emitter.ForEachParticle(7, age, [&](const Particle& particle) { particles.push_back(particle); });
        return particles;
    }
    // At most 100.
    int FramesAlive(ParticleSystem& system) {
        system.Play();
        int frames = 0;
        for (; system.IsAlive() && frames < 100; ++frames) world.Step(kFrame);
        return frames;
    }

    World world;
};

TEST_F(Particles, LiveForTheirAuthoredTimes) {
    const std::pair<std::string, int> cases[] = {
        {"lifetime=0.25..0.5", 8},
        {"lifetime=0.5 delay=1 duration=0.25", 28},
        {"lifetime=0.25 looping=true", 100},
        {"lifetime=0.25 endless=true", 100},
        {"lifetime=0.25\n  Longer:\n    + ParticleSystem lifetime=1", 16},
        {"lifetime=0.25\n  Hidden: active=false\n    + ParticleSystem lifetime=1", 4},
    };
    for (const auto& [fields, frames] : cases) EXPECT_EQ(FramesAlive(Make(fields)), frames) << fields;

    ParticleSystem& skipped = Make("lifetime=2 delay=1");
    skipped.SetStartLifetime(0.0001f);
    skipped.SetStartDelay(0);
    EXPECT_EQ(FramesAlive(skipped), 1);
}

// A frame leaves out the systems that say so; one that would draw must never say so.
TEST_F(Particles, AreBlankOnlyWhenTheyWouldDrawNothing) {
    const Vec2 screen = world.ScreenSize();
    const auto drawsSomething = [&](ParticleSystem& system) {
        DrawList list;
        list.Clear(screen);
        list.Begin({.worldToScreen = {{1, 0}, {0, 1}, screen / 2.0f}, .clip = {{}, screen}});
        system.Draw(list);
        return !list.Vertices().empty();
    };
    ParticleSystem& system = Make("lifetime=0.25 speed=40");
    EXPECT_TRUE(system.IsBlank()) << "before it plays";
    system.Play();
    for (int frame = 0; frame < 6; ++frame, world.Step(kFrame))
        EXPECT_NE(system.IsBlank(), drawsSomething(system)) << "frame " << frame;
    EXPECT_TRUE(system.IsBlank()) << "once its particles are gone";

    ParticleSystem& timer =
        *Template::Parse("Timer:\n  + ParticleSystem lifetime=1").Instantiate<ParticleSystem>();
    timer.Play();
    EXPECT_TRUE(timer.IsAlive());
    EXPECT_TRUE(timer.IsBlank()) << "one that only keeps time";
}

TEST_F(Particles, StartAndStopTogetherAndLeaveTheGamesChancesAlone) {
    Random untouched = world.Rng();
    EXPECT_FALSE(Make("").IsAlive());
    ParticleSystem& system = Make("autoplay=true\n  Child:\n    + ParticleSystem endless=true");
    const ParticleSystem& child = *system.GetNode().Child(0).Get<ParticleSystem>();
    EXPECT_TRUE(child.IsAlive());
    system.Stop();
    EXPECT_FALSE(system.IsAlive());

    system.Play();
    system.GetNode().SetActive(false);
    system.Play();
    EXPECT_FALSE(system.IsAlive());
    system.GetNode().SetActive(true);
    EXPECT_TRUE(child.IsAlive());
    EXPECT_EQ(world.Rng().Next(), untouched.Next());
}

TEST_F(Particles, AreAsManyAsTheEmissionGives) {
    const std::tuple<std::string, double, std::size_t> cases[] = {
        {"count=5 delay=1", 0.9, 0},
        {"count=5 delay=1", 1.9, 5},
        {"count=5 delay=1", 2.1, 0},
        {"count=4 duration=1", 0.6, 3},
        {"rate=10 looping=true", 0.25, 3},
        {"rate=10 looping=true prewarm=true", 0.25, 10},
        {"rate=10 looping=true duration=0.5 lifetime=2", 1e6 + 0.05, 20},
        {"count=2 endless=true", 1e6, 2},
        {"looping=true lifetime=0", 1, 0},
    };
    for (const auto& [fields, age, count] : cases) EXPECT_EQ(At(Make(fields), age).size(), count) << fields;
}

TEST_F(Particles, FollowTheirForcesAndCurves) {
    const Particle thrown =
        At(Make("lifetime=2 direction=0 spread=0 speed=100 gravity=0,-100 align=true size=64 "
                "scaleY=[1 0] alpha=[0:1 0.25:1 0.75:0] tints=[#ff0000]"),
           1)
            .at(0);
    EXPECT_EQ(thrown.position, Vec2(100, -50));
    EXPECT_NEAR(thrown.rotation, -45, 0.01);
    EXPECT_EQ(thrown.scale, Vec2(2, 1));
    EXPECT_EQ(thrown.color, (Color{1, 0, 0, 0.5f}));

    const Particle braked = At(Make("lifetime=99 direction=0 spread=0 speed=100 drag=4"), 50).at(0);
    EXPECT_NEAR(braked.position.x, 25, 0.01);
}

TEST_F(Particles, KeepTheirOwnCourseWhileOthersDie) {
    const ParticleSystem& system = Make("count=20 lifetime=0.2..1 speed=50..100");
    const std::vector<Particle> early = At(system, 0.1);
    const std::vector<Particle> late = At(system, 0.6);
    ASSERT_THAT(late.size(), testing::AllOf(testing::Gt(0u), testing::Lt(20u)));
    EXPECT_GT(Distance(early.at(0).position, early.at(1).position), 0.1f);
    for (const Particle& particle : late) {
        EXPECT_TRUE(std::ranges::any_of(early, [&](const Particle& young) {
            return Distance(young.position * 6.0f, particle.position) < 0.01f;
        }));
    }
}

TEST_F(Particles, AreDrawnOnTheBoardAndInTreeOrderInACanvas) {
    Template::Parse(R"(
Scene:
  Camera:
    + Camera background=#000000
  OnBoard: pos=-200,0
    + ParticleSystem sprite=kit/fx_dot autoplay=true color=#ff0000
  Hud:
    + Canvas
    Under: pos=200,0 size=100
      + Image color=#0000ff
    InCanvas: pos=200,0
      + ParticleSystem sprite=kit/fx_dot autoplay=true color=#00ff00 additive=true
)")
        .Instantiate();
    world.Step();
    const Screenshot shot = TakeScreenshot();
    EXPECT_EQ(shot.At(160, 640), (Color{1, 0, 0, 1}));
    EXPECT_EQ(shot.At(560, 640), (Color{0, 1, 1, 1}));
}

// Enough systems to be shared out, between sprites of their page and of others, inside and outside a clip, a
// mask, a group that comes after its node's image and a canvas that sorts itself, and among systems that have
// ended or draw nothing, so that their quads must join the batches on either side of them as they would in
// turn.
Node& MakeCrowd() {
    std::string scene = "Scene:\n  Camera:\n    + Camera background=#000000\n  Mask:\n    + SpriteMask\n";
    const auto system = [&](int i, std::string_view indent) {
        scene += fmt::format(
            "{0}System{1}: pos={2},{3}\n{0}  + ParticleSystem sprite=kit/fx_{4} autoplay=true {8} "
            "rate=10 speed=50..300 alpha=[0:1 1:0] additive={5} sortingOrder={6}{7}\n",
            indent, i, i * 13 % 500 - 250, i * 29 % 700 - 350, i % 6 == 0 ? "glow" : "dot", i % 3 == 0, i % 3,
            i % 5 == 0 ? " maskInteraction=inside" : "",
            i % 4 == 1 ? "lifetime=0.2" : "looping=true lifetime=0.5..1.5");
        // One that only keeps time is blank in every frame, as those of lifetime 0.2 are once ended.
        if (i % 9 == 0)
            scene += fmt::format("{0}Timer{1}:\n{0}  + ParticleSystem autoplay=true lifetime=5\n", indent, i);
    };
    for (int i = 0; i < 240; ++i) {
        system(i, "  ");
        if (i % 5 == 0) scene += fmt::format("  Dot{}:\n    + SpriteRenderer sprite=kit/fx_dot\n", i);
        if (i % 7 == 0)
            scene += fmt::format("  Star{}:\n    + SpriteRenderer sprite=kit/fx_star sortingOrder=1\n", i);
    }
    const char* const boxes[] = {"size=300\n    + RectClip",
                                 "\n    + Image color=#00ff00\n    + CanvasGroup alpha=0.5",
                                 "\n    + Canvas sortingOrder=3"};
    for (int box = 0; box < 21; ++box) {
        scene += fmt::format("  Box{}: {}\n", box, boxes[box % 3]);
        for (int i = 0; i < 4; ++i) system(240 + box * 4 + i, "    ");
    }
    Node& top = Template::Parse(scene).Instantiate();
    top.Find("Mask")->Get<SpriteMask>()->sprite = Sprite::Find("kit/fx_glow");
    return top;
}

// Quad by quad and batch by batch.
void ExpectSameList(const DrawList& shared, const DrawList& alone) {
    ASSERT_GT(alone.Vertices().size(), 3000u);
    ASSERT_EQ(shared.Vertices().size(), alone.Vertices().size());
    for (std::size_t i = 0; i < alone.Vertices().size(); ++i) {
        const DrawList::Vertex& a = shared.Vertices()[i];
        const DrawList::Vertex& b = alone.Vertices()[i];
        ASSERT_TRUE(a.position == b.position && a.color == b.color && a.uv == b.uv) << "vertex " << i;
    }
    ASSERT_EQ(shared.Batches().size(), alone.Batches().size());
    for (std::size_t i = 0; i < alone.Batches().size(); ++i) {
        const DrawList::Batch& a = shared.Batches()[i];
        const DrawList::Batch& b = alone.Batches()[i];
        EXPECT_TRUE(a.sprite.Page() == b.sprite.Page() && a.clip.min == b.clip.min &&
                    a.clip.size == b.clip.size && a.mask == b.mask && a.firstVertex == b.firstVertex &&
                    a.vertexCount == b.vertexCount)
            << "batch " << i;
    }
}

TEST(ParticleThreads, AreDrawnAsideJustAsInTurn) {
    World world;
    MakeCrowd();
    world.StepFrames(30);

    HelperThreads helpers(3);
    Frame aside(&helpers);
    Frame inTurn;
    aside.Build();
    // The first frame tells the walk that the tree is worth sharing out.
    aside.Build();
    inTurn.Build();
    ExpectSameList(aside.List(), inTurn.List());
}

// Holds the first helper thread that comes to it once armed, as the system may stop one, until let go or for
// ten seconds at most.
struct Hold {
    std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> isArmed = false;
    std::atomic<bool> isHolding = false;
    // Counted, so that a helper that has not yet seen one let-go is not held again by the next arming.
    std::atomic<int> releases = 0;
    std::atomic<bool> hasTimedOut = false;

    void Arm() { isArmed = true; }
    void Release() {
        isArmed = false;
        ++releases;
    }
    void Take() {
        const int held = releases;
        if (std::this_thread::get_id() == caller || !isArmed.exchange(false)) return;
        isHolding = true;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (releases == held && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        hasTimedOut = hasTimedOut || releases == held;
        isHolding = false;
    }
};

// Drawn apart, and held in the walk as it is asked whether it is blank, or as it draws.
class HeldDot : public Drawable {
public:
    Hold* inWalk = nullptr;
    Hold* inDrawing = nullptr;

    bool DrawsAlone() const override { return true; }
    bool IsBlank() const override {
        if (inWalk) inWalk->Take();
        return false;
    }
    void Draw(DrawList& list) override {
        if (inDrawing) inDrawing->Take();
        list.AddSprite(Sprite::Find("kit/fx_dot"), Affine{}, Color{1, 1, 1, 1});
    }
};

TEST(ParticleThreads, AFrameGoesOnWithoutAHelperHeldInTheWalkOrTheDrawing) {
    World world;
    Node& top = MakeCrowd();
    Hold walk;
    Hold drawing;
    top.Find("System100")->Add<HeldDot>().inWalk = &walk;
    top.Find("System200")->Add<HeldDot>().inDrawing = &drawing;
    world.StepFrames(30);

    HelperThreads helpers(3);
    Frame aside(&helpers);
    Frame inTurn;
    aside.Build();
    inTurn.Build();
    // The calling thread may take the part or the share itself, and then the hold waits for the next frame.
    // Let go, a helper goes on beside what follows: in every other frame the next Build waits for it.
    const auto hasTimedOut = [&] { return walk.hasTimedOut || drawing.hasTimedOut; };
    int heldWalks = 0;
    int heldDrawings = 0;
    for (int frame = 0; frame < 50 && (heldWalks < 2 || heldDrawings < 2) && !hasTimedOut(); ++frame) {
        walk.Arm();
        drawing.Arm();
        aside.Build();
        heldWalks += walk.isHolding ? 1 : 0;
        heldDrawings += drawing.isHolding ? 1 : 0;
        walk.Release();
        drawing.Release();
        ExpectSameList(aside.List(), inTurn.List());
        if (frame % 2 == 0) {
            aside.Settle();
            EXPECT_FALSE(walk.isHolding || drawing.isHolding);
        }
    }
    EXPECT_GT(heldWalks, 0);
    EXPECT_GT(heldDrawings, 0);
    EXPECT_FALSE(hasTimedOut()) << "a frame waited for a held helper";
}

}  // namespace
}  // namespace gh
