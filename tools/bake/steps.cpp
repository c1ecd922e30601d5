/*
 * Lists the steps and checks of a bake and hands both lists to Bake::Run, whose result
 * BakeEverything returns. Folders that need no conversion go through CopyFolder.
 */
#include "tools/bake/steps.h"

#include "tools/bake/art/atlases.h"
#include "tools/bake/audio/clips.h"
#include "tools/bake/board_check.h"
#include "tools/bake/house_check.h"
#include "tools/bake/stages.h"
#include "tools/bake/table_check.h"
#include "tools/bake/template_check.h"
#include "tools/bake/texts.h"

namespace gh::bake {
namespace {

// The path below the folder is kept, so tables/Item.csv becomes Data/Item.csv.
void CopyFolder(Bake& bake, const fs::path& from, const fs::path& to) {
    const fs::path folder = bake.Content() / from;
    for (const fs::path& file : FilesBelow(folder))
        bake.Emit(to / file.lexically_relative(folder), ReadFile(file));
}

void CopyTables(Bake& bake) {
    CopyFolder(bake, "tables", "Data");
}

void CopyTemplates(Bake& bake) {
    CopyFolder(bake, "templates", "Templates");
}

void CopySite(Bake& bake) {
    CopyFolder(bake, "site", "Site");
}

constexpr Bake::Stage kSteps[] = {
    BakeAtlases, BakeBundles, BakeClips, BakeStages, BakeTexts, CopyTables, CopyTemplates, CopySite,
};
// A check may need names that are defined by then: CheckTemplateNames looks up the sprites and
// clips known so far.
constexpr Bake::Stage kChecks[] = {
    CheckTables, CheckBoardEffects, CheckBoardSounds, CheckBoardSprites, CheckTemplateNames, CheckHouse,
};

}  // namespace

std::vector<std::string> BakeEverything(Bake& bake) {
    return bake.Run(kSteps, kChecks);
}

}  // namespace gh::bake
