/*
 * Drives buttons, a scrolling list, a layout group and an input field with posted input, as a user
 * would. The fixture builds one canvas from a template and has each button append its row's name
 * to clicks. Tests then tap, drag or type, let frames pass and compare clicks, offsets, sizes or
 * text. Positions are in screen units with y upwards.
 */
#include <gmock/gmock.h>

#include "engine/draw/drawables/image.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "tools/gestures/gestures.h"

namespace gh {
namespace {

// The centre of the list, and at first inside Row1: rows are 90 high with gaps of 10, so Row1
// spans 100 to 190 below the list's top and this point is 150 below it.
constexpr Vec2 kMiddle{360, 640};

class Widgets : public testing::Test {
protected:
    Widgets() {
        top = &Template::Parse(R"(
Top:
  + Canvas mode=overlay
  List: size=400,300
    + Image
    + RectClip
    + ScrollView content=Rows
    Rows: anchor=fill-top pivot=0.5,1
      + LayoutGroup direction=column spacing=10 fit=true
      for i in 0..9
        Row$i: size=380,90
          + Image
          + Button
  Name: pos=0,400 size=400,80
    + Image
    + InputField text=Typed limit=4
    Typed: anchor=fill
      + Text
)")
                   .Instantiate();
        for (const Ref<Button>& button : top->GetAllInTree<Button>()) {
            button->OnClick.Add(&world, [this, button] { clicks.push_back(button->GetNode().Name()); });
        }
        // Lets the layout group place the rows before a test relies on where they are.
        world.Step();
    }

    World world;
    Ref<Node> top;
    std::vector<std::string> clicks;
};

TEST_F(Widgets, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    Node& row = *top->Find("List/Rows/Row1");
    Input::Instance().Post({InputEvent::Kind::PointerDown, kMiddle});
    Input::Instance().Post({InputEvent::Kind::PointerUp, kMiddle});
    world.StepFrames(3);
    // Press and release arrived before the same frame, yet the press must still be seen as a
    // shrunken row.
    EXPECT_LT(row.Scale().y, 1);
    world.StepFrames(30);
    EXPECT_EQ(row.Scale(), Vec2(1, 1));

    // This is 350 below the list's top, where Row3 lies (300 to 390), but the list shows only 300.
    Tap(kMiddle - Vec2(0, 200));  // a row that is clipped away
    Input::Instance().Post({InputEvent::Kind::PointerDown, kMiddle});
    // Losing focus ends the press, so it must not become a click later.
    Input::Instance().Post({InputEvent::Kind::FocusLost});
    world.StepFrames(2);
    row.Get<Button>()->SetInteractable(false);
    Tap(kMiddle);
    EXPECT_NE(row.Get<Image>()->color, kWhite);
    row.Get<Button>()->SetInteractable(true);
    EXPECT_EQ(row.Get<Image>()->color, kWhite);
    EXPECT_THAT(clicks, testing::ElementsAre("Row1"));
}

TEST_F(Widgets, ADragScrollsTheListInsteadOfClicking) {
    const Ref<ScrollView> list = top->Find("List")->Get<ScrollView>();
    // Ten rows and nine gaps make 990, less the 300 in view.
    EXPECT_EQ(list->MaxOffset(), Vec2(0, 690));
    Drag(kMiddle, kMiddle + Vec2(0, 40));
    EXPECT_THAT(clicks, testing::IsEmpty());
    const float released = list->Offset().y;
    EXPECT_GE(released, 40);
    world.StepFrames(120);
    // The list glides on after the finger is lifted.
    EXPECT_GT(list->Offset().y, released);

    list->CenterOn(*top->Find("List/Rows/Row5"));
    Tap(kMiddle);
    EXPECT_THAT(clicks, testing::ElementsAre("Row5"));
    list->SetOffset({50, 5000});
    // Both axes are clamped: the rows are no wider than the list, so x goes back to 0.
    EXPECT_EQ(list->Offset(), Vec2(0, 690));
}

TEST_F(Widgets, AGridSkipsHiddenChildrenAndCentresItsLastLine) {
    Node& rows = *top->Find("List/Rows");
    for (int i = 4; i < 10; ++i) rows.Child(i).SetActive(false);
    rows.Child(0).SetActive(false);
    rows.Get<LayoutGroup>()->direction = LayoutGroup::Direction::Grid;
    rows.Get<LayoutGroup>()->columns = 2;
    world.Step();
    EXPECT_EQ(rows.Size(), Vec2(770, 190));
    EXPECT_EQ(rows.Child(1).LocalPosition(), Vec2(-195, -45));
    // Alone on its line, the third is centred at x 0, and 90 + 10 + 45 puts its middle 145 below
    // the top.
    EXPECT_EQ(rows.Child(3).LocalPosition(), Vec2(0, -145));
}

TEST_F(Widgets, AFieldEditsWholeCharactersWithinItsLimit) {
    const Ref<InputField> field = top->Find("Name")->Get<InputField>();
    // Nothing has focus yet, so this is dropped.
    Type("unheard");
    Tap(kMiddle + Vec2(0, 400));
    Type("a\ne");
    Type("\u0301");
    Input::Instance().Post({.kind = InputEvent::Kind::Composition, .text = "한"});
    world.Step();
    // The newline is dropped and the accent joins the e. Text still being composed is shown but is
    // not yet part of GetText.
    EXPECT_EQ(top->Find("Name/Typed")->Get<Text>()->PlainText(), "ae\u0301한");
    EXPECT_EQ(field->GetText(), "ae\u0301");
    EXPECT_TRUE(Input::Instance().textArea);

    Type("한");
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    Type("<pasted>");
    // Backspace removed the e with its accent, leaving two of the four places free, so only "<p"
    // goes in at the caret.
    EXPECT_EQ(field->GetText(), "a<p한");

    Tap({10, 10});
    PressKey(Key::Backspace);
    EXPECT_EQ(field->GetText(), "a<p한");
    EXPECT_FALSE(Input::Instance().textArea);
}

}  // namespace
}  // namespace gh
