/*
 * Checks the small developer helpers: the frame time overlay, the components that a scene template
 * can place, and the label of an editor button. The overlay is switched from the cheat panel and
 * followed across a scene change. The template components are tried by writing a scene file over
 * the game's data and loading it by name.
 */
#include "devtools/fps_check.h"
#include "devtools/helpers/editor_button_attribute.h"
#include "devtools/helpers/scene_helpers.h"
#include "engine/text/text.h"
#include "tests/devtools/developer_game.h"

namespace gh {
namespace {

TEST_F(DeveloperGame, TheOverlaySmoothsFromZeroInPixelsAndOutlastsTheScene) {
    options.world.screenSize = {1080, 1920};
    GoHome();
    OpenPanel();
    game->Click("OnClickOverlay");
    const Ref<FPSCheck> overlay = World::Current().FindComponent<FPSCheck>();
    const Ref<Text> label = overlay->GetNode().GetAllInTree<Text>().at(0);
    // Each step moves the average a tenth of the way: from 0 towards 0.02 s gives 0.002 s, which
    // is 2.0 ms or 500 fps.
    overlay->deltaTime = 0;
    World::Current().Step(0.02f);
    EXPECT_EQ(label->GetText(), "2.0 ms (500 fps)");
    EXPECT_EQ(label->size, 76);
    EXPECT_NEAR(ScreenRect(label->GetNode()).size.y, 38, 0.01);

    Revisit();
    OpenPanel();
    // By now the average has settled at the ordinary step of 1/60 s.
    EXPECT_TRUE(Reads("16.7 ms (60 fps)"));
    game->Click("OnClickOverlay");
    // The overlay is gone after the next step, which turns the reference false.
    game->Step();
    EXPECT_FALSE(overlay);
}

TEST_F(DeveloperGame, TheHelpersWorkFromAScenesTemplate) {
    const TemporaryFolder output;
    overlay.Write("Templates/Scenes/bench.tpl", fmt::format(R"(Bench:
  Notes:
    + InGameManual InGameLoadLogic=first InGameLogic=then
    + CsvTest folder="{}"
  Converter:
    + MapConverting
)",
                                                            output.Path().string()));
    Start();
    game->UntilScene("TitleScene");
    game->Run("scene Bench");
    game->UntilScene("Bench");
    const std::string table = ReadWholeFile(output.Path() / "test.csv").value();
    EXPECT_THAT(table, testing::StartsWith("Name,Level,Hp,Exp,Str,Dex,Con,Int\n"));
    // Three line ends are the header and two rows.
    EXPECT_EQ(std::ranges::count(table, '\n'), 3);

    game->Run("scene DataParsingScene");
    game->UntilScene("DataParsingScene");
    // A MapConverting is found in this scene too, while the InGameManual went with Bench.
    EXPECT_TRUE(World::Current().FindComponent<MapConverting>());
    EXPECT_FALSE(World::Current().FindComponent<InGameManual>());
}

TEST(EditorButtonAttribute, CallsTheMethodOfItsLabelUnlessGivenAnother) {
    EXPECT_EQ(EditorButtonAttribute("Bake").MethodName, "Bake");
    EXPECT_EQ(EditorButtonAttribute("Bake", "BakeAll").MethodName, "BakeAll");
}

}  // namespace
}  // namespace gh
