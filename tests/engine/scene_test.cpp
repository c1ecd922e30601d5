#include <gmock/gmock.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "engine/base/helper_threads.h"
#include "engine/base/log.h"
#include "engine/scene/worker_task.h"
#include "engine/scene/world.h"
#include "engine/template/declaration.h"
#include "tests/support/folders.h"

namespace gh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Trace {
    std::vector<std::string> lines;
};

void Note(std::string line) {
    World::Current().State<Trace>().lines.push_back(std::move(line));
}

std::vector<std::string> TakeNotes() {
    return std::exchange(World::Current().State<Trace>().lines, {});
}

// For another thread, a while at most: a test that finds it not done then fails on what it checks.
void YieldUntil(const std::function<bool()>& isDone) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!isDone() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
}

class Witness : public Component {
    void Say(const char* what) { Note(GetNode().Name() + " " + what); }
    void OnCreated() override { Say("created"); }
    void OnShown() override { Say("shown"); }
    void OnStarted() override { Say("started"); }
    void OnStep() override { Say("step"); }
    void OnLateStep() override { Say("late"); }
    void OnHidden() override { Say("hidden"); }
    void OnDestroyed() override { Say("destroyed"); }
};
GH_COMPONENT(Witness);

template <class Wait>
Routine NoteAfter(Wait wait, std::string line) {
    co_await std::move(wait);
    Note(line);
}

class Scene : public testing::Test {
protected:
    Component& NewOwner() { return world.CreateNode("owner").Add<Component>(); }

    TemporaryFolder resources;
    World world{{.resourceFolders = {resources.Path()}}};
};

TEST_F(Scene, LifecycleRunsInsideTheCallsThatCauseIt) {
    Node& parent = world.CreateNode("a");
    parent.SetActive(false);
    parent.Add<Witness>();
    const Ref<Witness> child = &parent.AddChild("b").Add<Witness>();
    EXPECT_THAT(TakeNotes(), IsEmpty());

    parent.SetActive(true);
    EXPECT_THAT(TakeNotes(), ElementsAre("a created", "b created", "a shown", "b shown"));
    world.Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("a started", "b started", "a step", "b step", "a late", "b late"));

    parent.SetActive(false);
    world.Step();
    parent.SetActive(true);
    child->SetEnabled(false);
    EXPECT_THAT(TakeNotes(), ElementsAre("a hidden", "b hidden", "a shown", "b shown", "b hidden"));

    parent.Destroy();
    EXPECT_TRUE(child);
    world.Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("a step", "a late", "a hidden", "a destroyed", "b destroyed"));
    EXPECT_FALSE(child);
}

TEST_F(Scene, AFrameRunsItsStepsInOrder) {
    Component& owner = NewOwner();
    owner.StartRoutine(NoteAfter(EndOfFrame(), "end of frame"));
    owner.StartRoutine(NoteAfter(NextFrame(), "routine"));
    world.CreateNode("a").Add<Witness>().Remove();
    world.Post([] { Note("answer"); });
    world.OnInput.Add(&owner, [] { Note("input"); });
    TakeNotes();

    world.Step(5, [] { Note("draw"); });
    EXPECT_THAT(TakeNotes(), ElementsAre("input", "answer", "a started", "a step", "routine", "a late",
                                         "end of frame", "draw", "a hidden", "a destroyed"));
    EXPECT_EQ(world.DeltaTime(), World::kLongestFrame);
}

TEST_F(Scene, WaitsEndOnTheirFrame) {
    Component& owner = NewOwner();
    const auto framesOf = [&](Routine routine) {
        const RoutineHandle handle = owner.StartRoutine(std::move(routine));
        int frames = 0;
        for (; handle.IsRunning(); ++frames) world.Step();
        return frames;
    };
    EXPECT_EQ(framesOf(NoteAfter(Seconds(0), "")), 1);
    EXPECT_EQ(framesOf(NoteAfter(Seconds(0.5f), "")), 30);
    EXPECT_EQ(framesOf(NoteAfter(Until([] { return true; }), "")), 0);
    EXPECT_EQ(framesOf(NoteAfter(Until([&, end = world.Frame() + 3] { return world.Frame() == end; }), "")),
              3);
    EXPECT_EQ(framesOf(NoteAfter(NoteAfter(NextFrame(), ""), "")), 1);
    world.timeScale = 2;
    EXPECT_EQ(framesOf(NoteAfter(Seconds(0.5f), "")), 15);
}

Routine ActThenGoOn(std::function<void()> act) {
    co_await NextFrame();
    act();
    Note("ran on");
    co_await NextFrame();
    Note("resumed");
}

Routine ActAtOnce(std::function<void()> act) {
    act();
    co_await NextFrame();
    Note("inner resumed");
}

TEST_F(Scene, ARoutineThatEndsItsOwnerRunsOnToItsNextWait) {
    resources.Write("Templates/Scenes/next.tpl", "Next:");
    const std::function<void(Component&)> endings[] = {
        [](Component& owner) { owner.GetNode().SetActive(false); },
        [](Component& owner) { owner.GetNode().Destroy(); },
        [](Component& owner) { owner.Remove(); },
        [](Component& owner) { owner.StopAllRoutines(); },
        [](Component& owner) { owner.StartRoutine(ActAtOnce([&] { owner.GetNode().SetActive(false); })); },
        [](Component&) { World::Current().LoadScene("Next"); },
    };
    for (const auto& ending : endings) {
        Component& owner = NewOwner();
        owner.StartRoutine(NoteAfter(ActThenGoOn([&] { ending(owner); }), "outer resumed"));
        owner.StartRoutine(NoteAfter(Seconds(0.03), "sibling resumed"));
        world.StepFrames(4);
        EXPECT_THAT(TakeNotes(), ElementsAre("ran on"));
    }
}

TEST_F(Scene, AFailureEndsOnlyTheRoutineThatItIsIn) {
    const LogCapture log;
    Component& owner = NewOwner();
    owner.StartRoutine(NoteAfter(ActThenGoOn([] { Ref<Node>()->Destroy(); }), "outer resumed"));
    owner.StartRoutine(NoteAfter(NextFrame(), "sibling resumed"));
    world.StepFrames(3);
    EXPECT_THAT(TakeNotes(), ElementsAre("sibling resumed"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("on owner: followed a reference")));
}

TEST_F(Scene, ALoadReplacesAllButWhatIsKept) {
    resources.Write("Templates/Scenes/all.tpl",
                    "First:\n  Keep:\n  Lose:\n    + Witness\nExtra:\n  Added:\n"
                    "Second:\n  New: tag=rig\n    + Witness\n");
    world.LoadScene("First");
    world.LoadSceneAdditively("Extra");
    world.Step();
    EXPECT_TRUE(world.FindNode("Added"));
    world.FindNode("Keep")->KeepAcrossScenes();
    auto answer = WhileAlive(world.FindNode("Lose").Get(), [] { Note("answered"); });
    world.Step();
    TakeNotes();

    world.LoadScene("Second");
    EXPECT_EQ(world.SceneName(), "First");
    world.Step();
    answer();
    EXPECT_THAT(TakeNotes(), ElementsAre("Lose step", "Lose late", "Lose hidden", "Lose destroyed",
                                         "New created", "New shown"));
    EXPECT_TRUE(world.FindNode("Keep"));
    EXPECT_FALSE(world.FindNode("Added"));
    EXPECT_EQ(world.FindNodeWithTag("rig")->Path(), "New");

    const LogCapture log;
    world.LoadScene("Missing");
    world.Step();
    EXPECT_EQ(world.SceneName(), "Second");
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(Scene, RectanglesFollowTheirParents) {
    Node& parent = world.CreateNode("parent");
    parent.SetSize({200, 100});
    parent.SetPivot({0, 0});
    parent.SetScale(2);
    Node& bar = parent.AddChild("bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetOffsets({10, -20}, {-30, 0});
    EXPECT_EQ(bar.Size(), Vec2(160, 20));
    EXPECT_EQ(bar.WorldPosition(), Vec2(180, 180));

    Node& dot = bar.AddChild("dot");
    dot.SetWorldPosition({200, 100});
    EXPECT_EQ(dot.LocalPosition(), Vec2(10, -40));
    dot.SetParentInPlace(nullptr);
    EXPECT_EQ(dot.LocalPosition(), Vec2(200, 100));
    EXPECT_EQ(dot.Scale(), Vec2(2, 2));
    EXPECT_THROW(parent.SetParent(&bar), std::logic_error);
}

TEST_F(Scene, ASteppedTaskEndsAtTheNextFrame) {
    const WorkerTask task([] { throw std::runtime_error("no luck"); });
    EXPECT_FALSE(task.IsDone());
    world.Step();
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(task.Failure(), "no luck");
}

TEST(SceneThreads, ALiveTaskRunsBesideTheFrames) {
    World world({.isStepped = false});
    std::atomic<bool> mayEnd = false;
    std::thread::id worker;
    const WorkerTask task([&] {
        mayEnd.wait(false);
        worker = std::this_thread::get_id();
    });
    world.StepFrames(3);
    EXPECT_FALSE(task.IsDone());
    mayEnd = true;
    mayEnd.notify_one();
    while (!task.IsDone()) world.Step();
    EXPECT_NE(worker, std::this_thread::get_id());
}

TEST(HelperThreads, ShareEachLoopSoThatEveryIndexIsDoneOnce) {
    HelperThreads helpers(3);
    std::vector<std::atomic<int>> calls(500);
    std::set<std::thread::id> threads;
    std::mutex mutex;
    // Many loops in a row, so that helpers that wake late or not at all meet the next one.
    for (int loop = 0; loop < 200; ++loop) {
        for (const auto& [count, most] : {std::pair{0, 3}, {1, 3}, {2, 1}, {500, 0}, {500, 3}}) {
            helpers.ForEach(
                count,
                [&](std::size_t i) {
                    ++calls.at(i);
                    if (count == 500 && most == 3) {
                        const std::lock_guard lock(mutex);
                        threads.insert(std::this_thread::get_id());
                    }
                },
                most);
        }
    }
    EXPECT_EQ(calls[0], 800);
    EXPECT_EQ(calls[1], 600);
    for (std::size_t i = 2; i < calls.size(); ++i) ASSERT_EQ(calls[i], 400) << i;
    // A busy machine may let the helpers take every index of one loop, but not of all of them.
    EXPECT_TRUE(threads.contains(std::this_thread::get_id()));

    HelperThreads none(0);
    int done = 0;
    none.ForEach(3, [&](std::size_t) { ++done; });
    EXPECT_EQ(done, 3);
}

TEST(HelperThreads, RousedTheyTakeTheNextLoopsAndStillStop) {
    constexpr int kHelpers = 3;
    std::vector<std::atomic<int>> calls(kHelpers);
    std::set<std::thread::id> threads;
    std::mutex mutex;
    {
        HelperThreads helpers(kHelpers);
        // Roused while asleep, while looking for a loop, twice while asleep, and with no loop after it.
        for (const auto pause : {1000, 0, 2000, 100, 0, 1000}) {
            std::this_thread::sleep_for(std::chrono::microseconds(pause));
            helpers.Rouse();
            if (pause == 2000) helpers.Rouse();
            std::atomic<int> begun = 0;
            // Each call waits for the others to begin, so each helper takes one, and a helper that missed the
            // loop leaves its index to the calling thread.
            const auto waitForAll = [&] { YieldUntil([&] { return begun >= kHelpers; }); };
            helpers.ForEachBeside(
                calls.size(),
                [&](std::size_t i) {
                    ++begun;
                    ++calls.at(i);
                    {
                        const std::lock_guard lock(mutex);
                        threads.insert(std::this_thread::get_id());
                    }
                    waitForAll();
                },
                waitForAll);
        }
        helpers.Rouse();
    }
    for (const std::atomic<int>& call : calls) EXPECT_EQ(call, 6);
    EXPECT_EQ(threads.size(), std::size_t{kHelpers});
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));

    HelperThreads none(0);
    none.Rouse();
    int done = 0;
    none.ForEach(3, [&](std::size_t) { ++done; });
    EXPECT_EQ(done, 3);
}

TEST(HelperThreads, AFailureIsThrownOnceEveryCallThatBeganHasReturned) {
    HelperThreads helpers(3);
    for (const std::size_t failing : {0u, 7u, 499u}) {
        std::atomic<int> running = 0;
        std::atomic<int> began = 0;
        const auto work = [&](std::size_t i) {
            ++running;
            ++began;
            std::this_thread::sleep_for(std::chrono::microseconds(20));
            --running;
            if (i == failing) throw std::runtime_error("no luck");
        };
        EXPECT_THROW(helpers.ForEach(500, work), std::runtime_error);
        EXPECT_EQ(running, 0);
        if (failing < 100) EXPECT_LT(began, 500) << "what had not begun is left";
        int done = 0;
        helpers.ForEach(
            10, [&](std::size_t) { ++done; }, 0);
        EXPECT_EQ(done, 10);
    }
}

TEST(HelperThreads, DoTheLoopWhileTheCallingThreadIsBusyBesideIt) {
    HelperThreads helpers(3);
    HelperThreads none(0);
    for (HelperThreads* threads : {&helpers, &none}) {
        for (const std::size_t count : {0u, 1u, 40u}) {
            std::vector<std::atomic<int>> calls(count);
            std::atomic<std::size_t> done = 0;
            std::size_t doneBeforeBeside = 0;
            std::thread::id besideThread;
            threads->ForEachBeside(
                count,
                [&](std::size_t i) {
                    ++calls.at(i);
                    ++done;
                },
                [&] {
                    besideThread = std::this_thread::get_id();
                    // With helpers, the loop is theirs until this returns.
                    if (threads == &helpers) YieldUntil([&] { return done >= count; });
                    doneBeforeBeside = done;
                });
            EXPECT_EQ(besideThread, std::this_thread::get_id());
            EXPECT_EQ(doneBeforeBeside, threads == &helpers ? count : 0) << count;
            for (const std::atomic<int>& call : calls) EXPECT_EQ(call, 1);
        }
    }

    // So many helpers at most take part; with none, the calling thread makes every call once beside returns.
    // The calls last long enough for any helper that was asked to join in.
    for (const int most : {0, 1}) {
        std::set<std::thread::id> threads;
        std::mutex mutex;
        std::atomic<std::size_t> done = 0;
        std::size_t doneBeforeBeside = 0;
        helpers.ForEachBeside(
            40,
            [&](std::size_t) {
                {
                    const std::lock_guard lock(mutex);
                    threads.insert(std::this_thread::get_id());
                }
                std::this_thread::sleep_for(std::chrono::microseconds(100));
                ++done;
            },
            [&] {
                if (most > 0) YieldUntil([&] { return done >= 40; });
                doneBeforeBeside = done;
            },
            most);
        EXPECT_EQ(doneBeforeBeside, most > 0 ? 40u : 0u);
        EXPECT_EQ(threads.size(), 1u) << most;
        EXPECT_EQ(threads.contains(std::this_thread::get_id()), most == 0);
    }

    // Beside's failure comes after the loop's, and neither stops the other.
    for (HelperThreads* threads : {&helpers, &none}) {
        std::atomic<int> done = 0;
        const auto beside = [] { throw std::logic_error("beside"); };
        EXPECT_THROW(threads->ForEachBeside(
                         20, [&](std::size_t) { ++done; }, beside),
                     std::logic_error);
        EXPECT_EQ(done, 20);
        EXPECT_THROW(threads->ForEachBeside(
                         20, [](std::size_t) { throw std::runtime_error("loop"); }, beside),
                     std::runtime_error);
    }
}

// A helper held in the middle of a call, as the system may stop one, does not hold the loop up: the calling
// thread makes that call again into its own copy and goes on, and the held one ends by Settle. Every index
// has exactly one result, in the copy that IsRepeated names; a failure of a held call that was made again is
// dropped, and one of a call that counts is thrown.
TEST(HelperThreads, AHeldHelpersCallIsMadeAgainRatherThanWaitedFor) {
    constexpr std::size_t kCount = 24;
    HelperThreads helpers(3);
    const std::thread::id caller = std::this_thread::get_id();
    // Also when there are so many that each helper takes several at once: those of a held helper's run that
    // it has not begun are made by the caller too.
    for (const std::size_t count : {kCount, std::size_t{200}}) {
        for (const bool heldFails : {false, true}) {
            std::array<std::vector<std::atomic<int>>, 2> results{std::vector<std::atomic<int>>(count),
                                                                 std::vector<std::atomic<int>>(count)};
            std::atomic<bool> isHolding = true;
            std::atomic<std::size_t> held = count;
            std::atomic<bool> released = false;
            std::atomic<bool> heldEnded = false;
            helpers.ForEachRepeating(
                count,
                [&](std::size_t i, int copy) {
                    ++results.at(copy).at(i);
                    if (std::this_thread::get_id() == caller || !isHolding.exchange(false)) return;
                    held = i;
                    YieldUntil([&] { return released.load(); });
                    heldEnded = true;
                    if (heldFails) throw std::runtime_error("held");
                },
                [&] { YieldUntil([&] { return held != count; }); });
            ASSERT_NE(held, count) << "a helper took a call";
            EXPECT_FALSE(heldEnded) << "the loop waited for its held helper";
            EXPECT_TRUE(helpers.IsRepeated(held));
            // Meanwhile another loop goes on without it.
            std::atomic<int> done = 0;
            helpers.ForEach(100, [&](std::size_t) { ++done; });
            EXPECT_EQ(done, 100);
            released = true;
            helpers.Settle();
            EXPECT_TRUE(heldEnded);
            EXPECT_EQ(results[0][held], 1);
            // With three helpers, 200 make runs of six; the held call is the first of its helper's run, whose
            // next one waits behind it and is made by the caller.
            if (count > kCount) {
                EXPECT_TRUE(helpers.IsRepeated(held + 1));
                EXPECT_EQ(results[0][held + 1], 0);
            }
            // On a slow machine another may be made again too, before or after its first call began.
            for (std::size_t i = 0; i < count; ++i) {
                const bool isRepeated = helpers.IsRepeated(i);
                EXPECT_EQ(results[isRepeated ? 1 : 0][i], 1) << count << " " << i;
                if (!isRepeated) EXPECT_EQ(results[1][i], 0) << count << " " << i;
            }
            // A dropped failure stays dropped.
            EXPECT_NO_THROW(helpers.ForEachRepeating(count, [](std::size_t, int) {}, {}));
        }
    }

    // A failure of a call that counts is thrown once the loop has ended, and the next loop is whole; with no
    // helpers each index is called once, its first copy.
    HelperThreads none(0);
    for (HelperThreads* threads : {&helpers, &none}) {
        EXPECT_THROW(threads->ForEachRepeating(kCount,
                                               [&](std::size_t i, int) {
                                                   if (i == 3) throw std::runtime_error("counts");
                                               },
                                               {}),
                     std::runtime_error);
        std::array<std::array<std::atomic<int>, kCount>, 2> calls{};
        threads->ForEachRepeating(kCount, [&](std::size_t i, int copy) { ++calls.at(copy).at(i); }, {});
        threads->Settle();
        for (std::size_t i = 0; i < kCount; ++i) {
            EXPECT_EQ(calls[threads->IsRepeated(i) ? 1 : 0][i], 1) << i;
            if (threads == &none) EXPECT_EQ(calls[1][i], 0) << i;
        }
    }
}

}  // namespace
}  // namespace gh
