/*
 * Compiles each stage source to bytes and emits them; a source with an error is reported at its
 * line and emits nothing, and the loop goes on.
 */
#include "tools/bake/stages.h"

#include "tools/bake/run/bake.h"
#include "tools/stage_compiler/stage_compiler.h"

namespace gh::bake {

void BakeStages(Bake& bake) {
    for (const fs::path& file : FilesBelow(bake.Content() / "stages", ".stage")) {
        try {
            const std::vector<std::uint8_t> bytes = CompileStage(ReadFile(file));
            bake.Emit("MapData/" + file.stem().string(), std::string(bytes.begin(), bytes.end()));
        } catch (const StageSourceError& error) {
            bake.Report({file, error.line}, error.problem);
        }
    }
}

}  // namespace gh::bake
