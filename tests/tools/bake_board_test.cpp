/*
 * Runs the board checks on small tables and templates, with a stage in place of the bakers to
 * define the names that exist. What the checks then report must hold the missing names and leave
 * out the ones that were supplied.
 */
#include <fmt/format.h>

#include "tests/tools/bakery.h"
#include "tools/bake/board_check.h"

namespace gh::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using BakeBoard = Bakery;

TEST_F(BakeBoard, EveryStrengthAndEveryGoalNeedsItsPicture) {
    Write("tables/QelGO.csv",
          "names\ntypes\n"
          "1024,15,0,1,1,0,0,0,-1,-1,chain{0},null\n"
          "16,10,1,1,1,0,1,0,-1,-1,rainbow,halo\n"
          "64,9\n");
    Write("templates/Core/run_wide.tpl", "  {type=13 name=[rainbow bottle]}\n");
    const Bake::Stage draw = [](Bake& bake) {
        for (const char* name : {"chain0", "chain1", "chain2", "rainbow"})
            bake.Define(NameKind::Sprite, fmt::format("block/{}", name));
    };

    const std::string faults = Run({draw}, {CheckBoardSprites});

    for (const char* missing : {"chain3", "halo", "bottle", "frame15", "warp_p_3", "QelGO.csv:5"})
        EXPECT_THAT(faults, HasSubstr(missing));
    // A name here must not be reported: chain4 lies past the last strength, and null stands for no
    // picture.
    for (const char* sound : {"chain2", "chain4", "rainbow", "null"})
        EXPECT_THAT(faults, Not(HasSubstr(sound)));
}

TEST_F(BakeBoard, AnEffectMustBeATemplateOfItsOwnInTheEffectsFolder) {
    // Only BoomFire counts, as it begins at the margin of a file directly in the folder. ToolBox
    // is nested, ColorHit is a comment and HitRefrigerator lies a folder deeper.
    Write("templates/Effects/some.tpl", "BoomFire:\n  ToolBox:\n// ColorHit:\n");
    Write("templates/Effects/Pieces/more.tpl", "HitRefrigerator:\n");

    EXPECT_THAT(Run({}, {CheckBoardEffects}), AllOf(Not(HasSubstr("BoomFire")), HasSubstr("ToolBox"),
                                                    HasSubstr("ColorHit"), HasSubstr("HitRefrigerator")));
}

TEST_F(BakeBoard, EveryKindOfSoundNeedsItsClip) {
    const Bake::Stage record = [](Bake& bake) { bake.Define(NameKind::Clip, "board/Swap1"); };

    EXPECT_THAT(Run({record}, {CheckBoardSounds}),
                AllOf(Not(HasSubstr("Swap1")), HasSubstr("Swap2"), HasSubstr("RefrigeneratorDestroy")));
}

}  // namespace
}  // namespace gh::bake
