/*
 * Checks the animation parts by stepping a world in frames of 1/16 s and reading the nodes between
 * steps. Nodes come mostly from small templates, so the parsing of animator states and its error
 * messages are tested along the way. The animator tests share one jewel with four states; the
 * others cover easings, curves, fades, moves, spinning and sprite frames. The expected numbers
 * rely on the exact frame length and on how many steps were made.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/animation/frames/sprite_animation.h"
#include "engine/animation/keyframes/animator.h"
#include "engine/animation/keyframes/curve.h"
#include "engine/animation/motions/bezier.h"
#include "engine/animation/motions/ease.h"
#include "engine/animation/motions/pirv_fade.h"
#include "engine/animation/motions/pirv_move.h"
#include "engine/base/log.h"
#include "engine/draw/drawables/image.h"
#include "engine/draw/list/pictures_ahead.h"
#include "engine/draw/views/canvas.h"
#include "engine/scene/world.h"
#include "engine/template/template.h"
#include "engine/template/value.h"

namespace gh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Exact in binary, so that sums of frames are too.
constexpr float kFrame = 1.0f / 16;

class Animation : public testing::Test {
protected:
    // The file name given here is the one that authoring errors must report.
    static Node& Make(std::string_view source) { return Template::Parse(source, "test.tpl").Instantiate(); }
    // Two animations of two frames: "icon" plays first, and hands over to "fx" at its end.
    static Node& MakeMascot() {
        // The frames of both animations are interleaved in the list; each animation picks its own
        // by the start of their names.
        Node& node = Make(R"(
Mascot:
  + Image
  + SpriteAnimation _targetFPS=10 _sprImages=[kit/icon_up kit/fx_dot kit/icon_down kit/fx_star]
)");
        SpriteAnimation* const animation = node.Get<SpriteAnimation>().Get();
        animation->PlayAnimation("icon", [animation] { animation->PlayAnimation("fx"); });
        return node;
    }
    void Step(int frames = 1) {
        while (frames-- > 0) world.Step(kFrame);
    }

    // Constructed before the members of derived fixtures, which already instantiate nodes in their
    // initialisers.
    World world;
};

// Keys are written as time:value, with an optional easing, and a move is an offset from where the
// node rests. A transition without "from" can leave any state, and all of its conditions must
// hold. "HintType:2" asks for that number, "!" for a false bool, and atEnd holds the transition
// back until the state has finished.
constexpr std::string_view kJewel = R"(
Jewel:
  + Animator states=[
      {name=Idle}
      {name=Land next=Idle tracks=[{node=Body move=[0:0,0 0.25:0,-8] scale=[0:1 0.25:2,0.5:in]}]}
      {name=Hint loop=true tracks=[{node=Body rotation=[0:0 0.5:80]}]}
      {name=Gone tracks=[{node=Body alpha=[0:1 0.25:0] sprite=[0:kit/coin 0.125:kit/star]}
                         {node=Glint delay=0.125 active=[0:false 0.125:true]}]}]
    transitions=[
      {to=Land when=[IsMoveEnd]}
      {from=[Idle] to=Hint when=[IsHint HintType:2]}
      {from=[Hint] to=Idle when=[!IsHint]}
      {from=[Gone] to=Idle when=[IsBack] atEnd=true}]
  Body: pos=10,20
    + Image sprite=kit/lock
  Glint: active=false
)";

class Animators : public Animation {
protected:
    Node& jewel = Make(kJewel);
    Animator& animator = *jewel.Get<Animator>();
    Node& body = *jewel.Find("Body");
};

TEST_F(Animators, ATriggerPlaysAStateWhichPutsBackWhatItMoved) {
    animator.SetTrigger("IsMoveEnd");
    // Two steps are 0.125 s, half of Land: the move is at -4, so y is 20 - 4 = 16. The scale eases
    // in, 0.5 squared being 0.25, which gives 1 + 0.25 and 1 - 0.5 * 0.25.
    Step(2);
    EXPECT_EQ(body.AnchoredPosition(), Vec2(10, 16));
    EXPECT_EQ(body.Scale(), Vec2(1.25f, 0.875f));

    animator.SetTrigger("IsMoveEnd");
    // One step is a quarter of the way, -2 from the resting 20. Starting from the 16 reached
    // before would let the node drift.
    Step();
    EXPECT_EQ(body.AnchoredPosition(), Vec2(10, 18)) << "it starts again, from where the node rested";

    // With the step before, this makes the four steps of Land, so it has handed over to Idle.
    Step(3);
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(body.AnchoredPosition(), Vec2(10, 20));
    EXPECT_EQ(body.Scale(), Vec2(1, 1));
}

TEST_F(Animators, ATransitionNeedsAllItsConditionsAndALoopWraps) {
    animator.SetBool("IsHint", true);
    animator.SetInteger("HintType", 1);
    Step();
    EXPECT_EQ(animator.StateName(), "Idle");

    animator.SetInteger("HintType", 2);
    // Hint loops every 8 steps, so 10 steps stand at 2 of 8: a quarter of 80 degrees.
    Step(10);
    EXPECT_FLOAT_EQ(body.Rotation(), 20);

    animator.SetTrigger("IsMoveEnd");
    // Land takes four steps; the fifth is enough to pass through Idle into Hint.
    Step(5);
    EXPECT_EQ(animator.StateName(), "Hint") << "the bool outlasts the landing";

    animator.SetBool("IsHint", false);
    Step();
    EXPECT_EQ(body.Rotation(), 0);
}

TEST_F(Animators, AStateThatEndsHoldsItsPoseUntilItIsLeft) {
    const Image& image = *body.Get<Image>();
    animator.Play("Gone");
    animator.SetBool("IsBack", true);
    // Play sets the first pose at once, without a step.
    EXPECT_EQ(image.sprite.Name(), "coin");
    // At 0.1875 s the sprite key of 0.125 s has passed. The glint's delay is added to its key, so
    // it waits until 0.25 s.
    Step(3);
    EXPECT_EQ(image.sprite.Name(), "star");
    EXPECT_FALSE(jewel.Find("Glint")->IsActive());
    // The state ends in this step and its last pose is still seen, although IsBack has been set
    // since the start.
    Step();
    EXPECT_EQ(image.color.a, 0);
    EXPECT_TRUE(jewel.Find("Glint")->IsActive());

    Step();
    EXPECT_EQ(image.color.a, 1);
    EXPECT_EQ(image.sprite.Name(), "lock");
    EXPECT_FALSE(jewel.Find("Glint")->IsActive());
}

TEST_F(Animators, HidingResetsItUnlessItKeepsItsState) {
    for (const bool keepsState : {false, true}) {
        animator.SetKeepsStateWhenHidden(keepsState);
        // The parameters are set anew in each round, because hiding clears them along with the
        // state. Otherwise the bool would lead from Idle straight back to Hint.
        animator.SetBool("IsHint", true);
        animator.SetInteger("HintType", 2);
        Step();
        jewel.SetActive(false);
        jewel.SetActive(true);
        Step();
        EXPECT_EQ(animator.StateName(), keepsState ? "Hint" : "Idle");
        // A kept Hint goes on to its second step, 2 of 8 of 80 degrees.
        EXPECT_FLOAT_EQ(body.Rotation(), keepsState ? 20 : 0);
    }
}

TEST_F(Animators, CopiesAreIndependentAndALostNodeIsSkipped) {
    const LogCapture log;
    Node& other = Make(kJewel);
    other.SetActive(false);
    // A state played while the node is hidden runs once it is shown.
    other.Get<Animator>()->Play("Land");
    other.SetActive(true);
    Step();
    EXPECT_EQ(other.Find("Body")->AnchoredPosition().y, 18);
    EXPECT_EQ(body.AnchoredPosition().y, 20);

    other.Find("Body")->Destroy();
    Step(5);
    other.Get<Animator>()->Play("Gone");
    other.Get<Animator>()->Play("Missing");
    // Tracks of the destroyed Body are passed over silently; the unknown state is the one error.
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Missing")));
}

TEST_F(Animation, TransitionsInACircleDoNotHangTheFrame) {
    // Both transitions are free of conditions, so the states would chase each other without end in
    // a single frame. Which one is left is not fixed.
    Node& node = Make("N:\n  + Animator states=[{name=A} {name=B}] transitions=[{to=A} {to=B}]");
    Step();
    EXPECT_FALSE(node.Get<Animator>()->StateName().empty());
}

TEST_F(Animation, AuthoringFaultsNameTheirLine) {
    // In turn: an unknown next, to and from state, a condition that is no number, an unknown node,
    // key times that do not start at 0 and rise, and an unknown easing. Each must be reported at
    // the second line, where the animator stands.
    for (const std::string fields : {
             "states=[{name=A next=B}]",
             "states=[{name=A}] transitions=[{to=B}]",
             "states=[{name=A}] transitions=[{from=[B] to=A}]",
             "states=[{name=A}] transitions=[{to=A when=[Kind:many]}]",
             "states=[{name=A tracks=[{node=Nobody}]}]",
             "states=[{name=A tracks=[{scale=[1:1 0.5:2]}]}]",
             "states=[{name=A tracks=[{scale=[0:1 1:2:wobbly]}]}]",
         }) {
        EXPECT_THAT([&] { Make("N:\n  + Animator " + fields); },
                    ThrowsMessage<ContentError>(HasSubstr("test.tpl:2")))
            << fields;
    }
}

TEST(Easings, EachRunsFromZeroToOne) {
    using enum Easing;
    for (const Easing easing : {Linear, In, Out, Smooth, Back, Spring, Bounce}) {
        EXPECT_NEAR(Eased(easing, 0), 0, 1e-5);
        // Tested just short of 1, so that an easing which jumps to its end is caught.
        EXPECT_NEAR(Eased(easing, 0.999f), 1, 0.01);
    }
    EXPECT_GT(Eased(Back, 0.6f), 1);
    // In squares the time, 10 * 0.25; Out mirrors it, 10 * 0.75. A time past 1 stays at the end
    // value.
    EXPECT_EQ(Ease::In(0, 10, 0.5f), 2.5f);
    EXPECT_EQ(Ease::Out(0, 10, 0.5f), 7.5f);
    EXPECT_EQ(Ease::In(0, 10, 3), 10);
    EXPECT_EQ(Ease::Out(0, 10, 3), 10);
}

TEST(Beziers, WeighTheirControlPoints) {
    const Vec2 points[] = {{0, 8}, {8, 0}, {16, 80}, {800, 0}};
    EXPECT_EQ(Bezier::GetPosition(points, 0), points[0]);
    // The weights are 1/8, 3/8, 3/8 and 1/8: x is 0 + 3 + 6 + 100 = 109 and y is 1 + 0 + 30 + 0 =
    // 31.
    EXPECT_EQ(Bezier::GetPosition(points, 0.5f), Vec2(109, 31));
    EXPECT_EQ(Bezier::GetPosition(points, 7), points[3]);
    // This form runs straight between the first two points and, unlike the other, goes on beyond
    // them: -1 gives (-8, 16).
    EXPECT_EQ(Bezier::GetPosition(points, 1, 0.25f), Vec2(2, 6));
    EXPECT_EQ(Bezier::GetPosition(points, 1, -1), Vec2(-8, 16));
    EXPECT_EQ(Bezier::GetPosition({}, 0.5f), Vec2());
}

TEST_F(Animation, AFadeCallsBackInTheFrameAfterItsEndAndGoes) {
    Node& node = world.CreateNode("Faded");
    int calls = 0;
    Step();
    PirvFade::StartFade(node, 1, 0, 4 * kFrame, [&] { ++calls; });
    // Starting the fade already counts the current frame, one of four, which is why a step was
    // made before it.
    EXPECT_EQ(node.Get<CanvasGroup>()->alpha, 0.75f);
    Step(3);
    EXPECT_EQ(node.Get<CanvasGroup>()->alpha, 0);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node.Get<PirvFade>());
}

TEST_F(Animation, AMoveIsInWorldSpaceAndEndsAtOnceWithNoDuration) {
    Node& node = *Make("Parent: pos=100,0 scale=2\n  Moved:").Find("Moved");
    int calls = 0;
    Step();
    // With no duration the node is placed and the callback made before StartMove returns.
    PirvMove::StartMove(node, {}, {40, 80}, 0, [&] { ++calls; });
    EXPECT_EQ(node.WorldPosition(), Vec2(40, 80));
    EXPECT_EQ(calls, 1);

    PirvMove::StartMove(node, {}, {40, 80}, 4 * kFrame, [&] { ++calls; });
    // The start and this step make two frames of four, half of the way in world space despite the
    // parent's offset and scale.
    Step();
    EXPECT_EQ(node.WorldPosition(), Vec2(20, 40));
    // Hiding the node drops the move, and its callback is not made.
    node.SetActive(false);
    Step(9);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node.Get<PirvMove>());
}

TEST_F(Animation, ASpinnerFollowsScaledTime) {
    const Node& node = Make("Spinner:\n  + Rotate _duration=2");
    world.timeScale = 0.5f;
    // Sixteen steps are 1 s, or 0.5 s at half speed: a quarter of the 2 s turn.
    Step(16);
    EXPECT_FLOAT_EQ(node.Rotation(), 90);
}

TEST_F(Animation, FramesDropTheirSpareTimeAndTheWrapCanStartAnotherAnimation) {
    const Node& node = MakeMascot();
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        // Two steps are 0.125 s against 0.1 s for a frame, and the spare 0.025 s is dropped.
        // Carried over, it would show a sixth frame by the tenth step instead of the fifth.
        Step(2);
        shown.push_back(node.Get<Image>()->sprite.Name());
    }
    EXPECT_THAT(shown, ElementsAre("icon_up", "icon_down", "fx_dot", "fx_star", "fx_dot"));
}

TEST_F(Animation, FramesAskForTheOneThatTheyShowNextAlsoAcrossTheWrap) {
    MakeMascot();
    // Names the sprites on a page; one name for each shows that each has a page of its own.
    const auto nameOf = [](const std::shared_ptr<const AtlasPage>& page) {
        std::string names;
        for (const char* name : {"icon_up", "icon_down", "fx_dot", "fx_star"}) {
            if (page == Sprite::Find(fmt::format("kit/{}", name)).Page()) names += name;
        }
        return names;
    };
    // What each step asks for, as "shown>next", once a frame has been shown.
    std::vector<std::string> asked;
    for (int i = 0; i < 10; ++i) {
        Step(1);
        std::string step;
        for (const auto& [present, next] : PicturesAhead::Instance().TakeFollowing())
            step += nameOf(present) + '>' + nameOf(next);
        // Empty steps are skipped until the first request and kept afterwards, so the rhythm of
        // one request every two steps is checked too.
        if (!step.empty() || !asked.empty()) asked.push_back(step);
    }
    // While icon_down is shown, fx_dot is asked for already, although the second animation starts
    // only at the wrap.
    EXPECT_THAT(asked, ElementsAre("icon_up>icon_down", "", "icon_down>fx_dot", "", "fx_dot>fx_star", "",
                                   "fx_star>fx_dot", "", "fx_dot>fx_star"));
}

}  // namespace
}  // namespace gh
