#include <cstdlib>
#include <ctime>

#include "tests/journeys/stage_journey.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using RealWindowLong = StageJourney;

TEST_F(RealWindowLong, TheMouseDragsTheFirstTutorialsJewel) {
    // The holes put cell 4,5 in the middle of the window.
    const std::string holes = " # # # # # # ";
    SetStage(1, fmt::format("goals red 3; map: # # # g b y / # # # b g b / # # # g y r / # # # y r g / "
                            "# # # b r y /{0}/{0}/{0}",
                            holes));
    // A stepped run answers the permission and consent sheets, so that the real one goes straight to the
    // stage.
    options.world.clock = std::time(nullptr);
    options.platform.grantsRequests = false;
    Start();
    game->StepUntil(
        [&] {
            if (game->CanClick("Accept")) game->Click("Accept");
            return game->GetWorld().SceneName() == "TitleScene";
        },
        "title");
    Quit();

    // The game reads the resources beside its own folder.
    const TemporaryFolder top;
    const fs::path program = top.Path() / "bin/glimmerholt";
    fs::create_directory(program.parent_path());
    fs::copy_file(Resources::DefaultFolder().parent_path() / "bin/glimmerholt", program);
    fs::create_directory_symlink(overlay.Path(), top.Path() / "resources");
    for (const fs::directory_entry& entry : fs::directory_iterator(Resources::DefaultFolder())) {
        const fs::path link = overlay.Path() / entry.path().filename();
        if (!fs::exists(link)) fs::create_symlink(entry.path(), link);
    }

    const std::string command = fmt::format("xvfb-run -a -s '-screen 0 640x720x24' '{}' '{}' '{}'",
                                            (SourceFolder() / "tests/journeys/drag_in_window.sh").string(),
                                            program.string(), data.Path().string());
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace gh
