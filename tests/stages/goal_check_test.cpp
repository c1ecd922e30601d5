/*
 * Compiles small stage texts and compares the problem found, if there is one, with the problem
 * expected. Goals that the map, drops, spawners or exits cannot supply stand beside close
 * relatives that can be met, so that the compiler is held to refusing the first and accepting the
 * second.
 */
#include "tests/board/stage_world.h"
#include "tools/stage_compiler/stage_compiler.h"

namespace gh {
namespace {

std::string ProblemOf(std::string_view stage) {
    try {
        bake::CompileStage(TestSource(stage));
        return "none";
    } catch (const bake::StageSourceError& error) {
        return error.problem;
    }
}

TEST(StageGoals, ThoseThatCouldNotBeMetAreRefused) {
    // With purple 3, the map holds two p and colours 4 brings no third, so the goal is refused.
    // Orange 2 passes without a refill, as both o are on the map already.
    const std::pair<const char*, const char*> cases[] = {
        {"goals red 5, red 6 ; map: . . .", "given twice"},
        {"goals lamp 2 ; drops teddy ; map: . . .", "lamps or teddies, not both"},
        {"goals lamp 2 ; drops lamp=0 ; map: . . .", "not a number from 1"},
        {"goals post 3 ; map: . . B", "'post' cannot be met"},
        {"goals purple 3 ; colours 4 ; map: . p p", "'purple' cannot be met"},
        {"goals orange 2 ; map: o . o", "none"},
        {"goals red 4 ; map: . . . ; spawners none", "'red' cannot be met"},
        {"goals teddy 2 ; map: . T . ; spawners none", "'teddy' cannot be met"},
        {"goals lamp 1 ; map: L / . ; exits none", "'lamp' cannot be met"},
        {"goals lamp 1 ; map: L / P / .", "'lamp' cannot be met"},
        {"goals lamp 1 ; map: L / S4 / .", "none"},
        {"goals lamp 3 ; map: L # . ; exits: . # *", "'lamp' cannot be met"},
        {"goals lamp 3 ; map: L # . ; exits: . # * ; warps: A # a", "none"},
        {"goals carpet ; map: . .+c ; map: . .", "'carpet' cannot be met"},
        {"goals carpet ; map: F .+c", "'carpet' cannot be met"},
        {"goals carpet, fridge 3 ; map: F .+c", "none"},
    };
    for (const auto& [stage, problem] : cases)
        EXPECT_THAT(ProblemOf(stage), testing::HasSubstr(problem)) << stage;
}

}  // namespace
}  // namespace gh
