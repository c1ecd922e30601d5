/*
 * Tests a list that shows many entries with only eight rows: when a row's height has been
 * scrolled, the content jumps back by that height and the rows take new indices. ProbeRow records
 * the index it was given and ProbeList supplies the entry count. The fixture posts pointer events
 * one frame at a time and multiplies distances by the test parameter, so the same numbers hold in
 * both directions.
 */
#include "core/ui/widgets/reusable_scroll.h"

#include "engine/template/declaration.h"
#include "tests/core/ui/interface_test.h"

namespace gh {
namespace {

struct ProbeRow final : ReusableScrollItem {
    void SetIndex(int index) override { shown = index; }
    // Differs from every index the tests expect, including the negative ones, so a row that was
    // never set stands out.
    int shown = -99;
};
GH_COMPONENT(ProbeRow);

struct ProbeList final : ReusableScroll {
    static void Declare(Declaration<ProbeList>& d) { d.Base<ReusableScroll>(); }
    int GetMaxIndex() override { return count; }
    int count = 100;
};
GH_COMPONENT(ProbeList);

// Eight rows of 100 in a window of 600. Each test runs forward (1) and in reverse (-1).
class ReusableLists : public InterfaceTest, public testing::WithParamInterface<float> {
protected:
    // The fields are appended to the ProbeList line of the template and so become properties of
    // the list. Row 3, for example, is placed at -300.
    void Build(const std::string& fields = "") {
        list = Make(R"(
List: use=Kit/Viewport size=500,600
  Content: size=0,800
    for i in 0..7
      Row$i: pos=0,-${i}00
        + ProbeRow
    + ProbeList )" + fields +
                    (GetParam() < 0 ? " _isReverse=true" : ""))
                   .Find("Content")
                   ->Get<ProbeList>();
        list->SetCurrentIndex(0);
        GetWorld().Step();
    }
    void Pointer(InputEvent::Kind kind, float travel) {
        Input::Instance().Post({.kind = kind, .point = {360, 640 + travel * GetParam()}});
        GetWorld().Step();
    }
    void Pull(float travel) {
        Pointer(InputEvent::Kind::PointerDown, 0);
        Pointer(InputEvent::Kind::PointerMove, travel);
    }
    // Undoes the sign put in by Pointer: in reverse, a position of -30 reads as 30.
    float Travel() const { return list->GetNode().AnchoredPosition().y * GetParam(); }
    int Shown(int row) const { return list->GetNode().Child(row).Get<ProbeRow>()->shown; }

    Ref<ProbeList> list;
};
INSTANTIATE_TEST_SUITE_P(BothWays, ReusableLists, testing::Values(1.0f, -1.0f));

TEST_P(ReusableLists, RowsTakeTheNextEntriesAsTheContentJumpsBack) {
    Build();
    // 230 is two rows of 100 and a rest of 30, so the first row shows entry 2. Going back by 40
    // would give -10; one row is returned, leaving 90 and entry 1.
    Pull(230);
    EXPECT_EQ(Shown(0), 2);
    EXPECT_EQ(Shown(7), 9);
    EXPECT_FLOAT_EQ(Travel(), 30);
    Pointer(InputEvent::Kind::PointerMove, 190);
    EXPECT_EQ(Shown(0), 1);
    EXPECT_FLOAT_EQ(Travel(), 90);
}

TEST_P(ReusableLists, AFlingSlowsAndAPressStopsIt) {
    Build();
    Pull(30);
    Pointer(InputEvent::Kind::PointerMove, 40);
    Pointer(InputEvent::Kind::PointerUp, 40);
    GetWorld().StepFrames(2);
    // The last move covered 10 in one frame. The release adds 10 more, and each later frame 0.98
    // of the one before: 9.8, then 9.604.
    EXPECT_NEAR(Travel(), 40 + 10 + 9.8 + 9.604, 0.001);
    const float before = Travel();
    Tap({5, 5});
    GetWorld().StepFrames(5);
    EXPECT_EQ(Travel(), before);
}

TEST_P(ReusableLists, SpringsBackToExactlyEitherEnd) {
    Build("_lastExtraArea=15");
    Pull(-120);
    EXPECT_FLOAT_EQ(Travel(), -120);
    Pointer(InputEvent::Kind::PointerUp, -120);
    // The spring moves back by 50 in the frame of the release, from -120 to -70.
    EXPECT_FLOAT_EQ(Travel(), -70);
    GetWorld().StepFrames(10);
    // Compared exactly, since the spring must land on the end and not merely approach it.
    EXPECT_EQ(Travel(), 0);

    Pull(250);
    // At 250 a frame, losing 2% each time, the fling could cover about 12500, more than the 9400
    // to the end of the list.
    Pointer(InputEvent::Kind::PointerUp, 250);
    GetWorld().StepFrames(300);
    EXPECT_EQ(Shown(7), 99);
    // The content of 800 in a window of 600 ends at 200, and the extra area adds 15.
    EXPECT_EQ(Travel(), 215);
}

TEST_P(ReusableLists, WithoutASpringItStopsHard) {
    Build("_isSpring=false");
    Pull(-120);
    EXPECT_EQ(Travel(), 0);
}

TEST_P(ReusableLists, AnEntryOnTheLastPageIsMovedIntoView) {
    Build();
    // The first row can show at most entry 100 - 8 = 92. Entry 93 is one row below it, so the
    // content moves by 100; entry 99 would need 700 but is held at 800 - 600 = 200.
    for (const auto& [index, travel] : {std::pair{93, 100}, {99, 200}}) {
        list->SetCurrentIndex(index);
        GetWorld().StepFrames(2);
        EXPECT_EQ(Shown(0), 92);
        EXPECT_EQ(Travel(), travel);
    }
}

TEST_P(ReusableLists, FewerEntriesThanRowsFillTheLastRows) {
    Build();
    // A changed count is noticed in the next frame. The first row gets 3 - 8 = -5, so rows have to
    // cope with negative indices.
    list->count = 3;
    GetWorld().Step();
    EXPECT_EQ(Shown(0), -5);
    EXPECT_EQ(Shown(7), 2);
}

}  // namespace
}  // namespace gh
