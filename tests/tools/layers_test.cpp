/*
 * Runs the CMake layer check on a throwaway tree with one source file that includes one header.
 * The build must fail when the include reaches up from a lower layer, whether it is written
 * plainly or by way of "..".
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/folders.h"

namespace gh {
namespace {

TEST(Layers, AnIncludeThatGoesUpFailsTheBuild) {
    const struct {
        const char* file;
        const char* included;
        bool isAllowed;
    } kCases[] = {
        {"core/deep/a.cpp", "engine/b.h", true},
        {"core/a.h", "core/b.h", true},
        {"app/a.cpp", "server/b.h", true},
        {"engine/deep/a.h", "core/b.h", false},
        {"core/a.cpp", "server/b.h", false},
        {"server/a.cpp", "engine/b.h", false},
        {"core/a.cpp", "tools/b.h", false},
        {"engine/a.cpp", "../core/b.h", false},
        {"engine/a.cpp", "engine/../core/b.h", false},
    };
    for (const auto& [file, included, isAllowed] : kCases) {
        const TemporaryFolder top;
        top.Write(file, fmt::format("#include <vector>\n#include \"{}\"\n", included));
        const std::string command =
            fmt::format("cmake -DROOT='{}' -DLAYERS=engine,core,app -P '{}' 2>/dev/null", top.Path().string(),
                        (SourceFolder() / "cmake/check_layers.cmake").string());
        // The script's exit status is the verdict, and zero means that the include is allowed.
        EXPECT_EQ(std::system(command.c_str()) == 0, isAllowed) << file << " includes " << included;
    }
}

}  // namespace
}  // namespace gh
