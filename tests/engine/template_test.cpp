/*
 * Builds node trees from template text and checks the filled fields as well as the error messages.
 * The fixture writes one file of pieces, Tag and Loop, into a temporary resource folder, and the
 * tests pull them in with use=. Slot, Sign and Shelf are the targets: their Declare functions name
 * the fields and handlers that the text may set.
 */
#include "engine/template/template.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "engine/template/declaration.h"
#include "tests/support/folders.h"

namespace gh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Declares fields without being a component, so it is filled as an element of a list, here Shelf's
// slots.
struct Slot {
    static void Declare(Declaration<Slot>& d) {
        d.Field("node", &Slot::node);
        d.Field("counts", &Slot::counts);
    }
    Ref<Node> node;
    std::vector<int> counts;
};

struct Sign : Component {
    static void Declare(Declaration<Sign>& d) {
        d.Field("text", &Sign::text);
        d.Field("color", &Sign::color);
        d.Field("click", &Sign::click);
    }
    std::string text = "blank";
    Color color;
    BoundHandler click;
};
GH_COMPONENT(Sign);

struct Shelf : Sign {
    static void Declare(Declaration<Shelf>& d) {
        // Brings in Sign's text, color and click, which is why "+ Shelf text=inherited" is
        // accepted.
        d.Base<Sign>();
        d.Field("sign", &Shelf::sign);
        d.Field("slots", &Shelf::slots);
        d.Handler("Pick", &Shelf::Pick);
    }
    void Pick(int index) { picked = index; }
    // Reads through sign, so it relies on references and the other component's fields being filled
    // before OnCreated runs.
    void OnCreated() override { textAtCreation = sign->text; }

    Ref<Sign> sign;
    std::vector<Slot> slots;
    int picked = -1;
    std::string textAtCreation;
};
GH_COMPONENT(Shelf);

class Templates : public testing::Test {
protected:
    Templates() {
        resources.Write("Templates/Kit/pieces.tpl", R"(
Tag: size=40,20
  param text click="" tint=#ff000080
  Face:
    + Sign text="<${text}>" color=$tint click=$click
  Hook: if=$click
Loop: use=Kit/Loop
)");
    }

    // Must stay above world, whose initializer asks it for the path: members are built in order of
    // declaration.
    TemporaryFolder resources;
    World world{{.resourceFolders = {resources.Path()}}};
};

TEST_F(Templates, FillFieldsFromPiecesLoopsAndPaths) {
    const Ref<Shelf> shelf = Template::Parse(R"(
Top: size=200,100 layer=11  // a comment
  + Shelf text=inherited sign=Tag1/Face
      slots=[{node=Hook counts=[1 2]}
             {node=.}]
  for i in 0..1
    Tag$i: use=Kit/Tag text=$i pos=$i,5
  Odd: use=Kit/Tag text="two words" click=Pick(7) anchor=fill margin=10,0,30,0
    Face:
      + Sign color=#00ff00
    Extra: active=false
)")
                                 .Instantiate<Shelf>();

    const Node& top = shelf->GetNode();
    EXPECT_EQ(shelf->text, "inherited");
    // The loop passes text=1 to Tag1, and the piece wraps it as "<${text}>".
    EXPECT_EQ(shelf->textAtCreation, "<1>");
    EXPECT_FLOAT_EQ(shelf->sign->color.a, 128.0f / 255);
    EXPECT_EQ(top.Find("Tag1")->LocalPosition(), Vec2(1, 5));
    // Only Face is there: click defaults to "", so if=$click drops Hook. That leaves Odd/Hook as
    // the one Hook that slots can find.
    EXPECT_EQ(top.Find("Tag1")->ChildCount(), 1);
    EXPECT_EQ(shelf->slots.at(0).node, top.Find("Odd/Hook"));
    EXPECT_THAT(shelf->slots.at(0).counts, ElementsAre(1, 2));
    EXPECT_EQ(shelf->slots.at(1).node, &top);

    // Filling 200 by 100 with side margins of 10 and 30 leaves 160 by 100, in place of Tag's own
    // 40,20.
    EXPECT_EQ(top.Find("Odd")->Size(), Vec2(160, 100));
    EXPECT_FALSE(top.Find("Odd/Extra")->IsActive());
    EXPECT_EQ(top.Find("Odd/Face")->Layer(), 11);
    const Ref<Sign> face = top.Find("Odd/Face")->Get<Sign>();
    // Naming Face and Sign again under Odd adjusts the piece's own Sign: its text stays and its
    // color is replaced.
    EXPECT_EQ(face->text, "<two words>");
    EXPECT_EQ(face->color, (Color{0, 1, 0, 1}));
    face->click.call();
    EXPECT_EQ(shelf->picked, 7);
}

TEST_F(Templates, AFaultNamesItsLineAndField) {
    const std::pair<const char*, const char*> kFaults[] = {
        {"A:\n  + Nothing", "bad.tpl:2: Nothing: there is no such component"},
        {"A:\n  + Sign\n     size=1", "bad.tpl:3: size=1: Sign has no such field"},
        {"A:\n  + Shelf", "bad.tpl:2: Shelf: the field sign must be filled"},
        {"A:\n  + Shelf sign=B", "bad.tpl:2: sign=B: there is no node B"},
        {"A:\n  + Shelf sign=B\n  B:", "bad.tpl:2: sign=B: that node has no component"},
        {"A:\n  + Shelf sign=B\n  B:\n  B:", "equally near"},
        {"A:\n  + Sign click=Pick", "bad.tpl:2: click=Pick: no component"},
        {"A:\n  + Shelf sign=. click=Pick", "needs a number"},
        {"A:\n\n  B: use=Kit/Tag text=x tint=red", "bad.tpl:3: color=red: expected #rrggbb"},
        {"A: use=Kit/Tag", "bad.tpl:1: Tag needs the parameter text"},
        {"A: use=Kit/Tag text=x txet=y", "bad.tpl:1: txet=y: neither"},
        {"A: use=Kit/Gone", "no such template"},
        {"A: use=Kit/Loop", "uses itself"},
        {"A: pos=$x", "no parameter $x"},
        {"A: pos=1,nan", "expected a number"},
        {"A:\n    B:\n  C:", "bad.tpl:3: the indentation"},
        {"A: tag=\"open\n", "bad.tpl:1: the quote"},
        {"A: tag=[a\n", "the bracket is not closed"},
        {"A: tag=[a}", "expected a value"},
    };
    for (const auto& fault : kFaults) {
        EXPECT_THAT([&] { Template::Parse(fault.first, "bad.tpl").Instantiate(); },
                    ThrowsMessage<ContentError>(HasSubstr(fault.second)));
    }
    // A failed Instantiate must leave no half-built nodes in the scene.
    EXPECT_EQ(world.ActiveScene().ChildCount(), 0);
    EXPECT_FALSE(Template::Find("Kit/Gone"));
    // Tag, whose text parameter has no default, is not listed. Loop is, although using it fails.
    EXPECT_THAT(Template::AllPaths(), ElementsAre("Kit/Loop"));
}

}  // namespace
}  // namespace gh
