/*
 * Checks each template that the game can list and reports a broken one by its path, so that one
 * failure does not hide the next. The Contains check keeps an empty list from passing.
 */
#include "engine/template/template.h"
#include "engine/template/value.h"
#include "tests/journeys/journey.h"

namespace gh {
namespace {

TEST_F(Journey, EveryTemplateBuilds) {
    Start();
    const std::vector<std::string> paths = Template::AllPaths();
    EXPECT_THAT(paths, testing::Contains("Scenes/BootScene"));
    for (const std::string& path : paths) {
        try {
            Template::Find(path).Check();
        } catch (const ContentError& error) {
            ADD_FAILURE() << path << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace gh
