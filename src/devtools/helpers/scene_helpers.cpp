/*
 * Registers three components: one only carries two texts, one outlasts scene changes while its
 * routine waits for a frame and ends, and one writes a fixed table to disk on creation.
 */
#include "devtools/helpers/scene_helpers.h"

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/template/declaration.h"

namespace gh {

void InGameManual::Declare(Declaration<InGameManual>& d) {
    d.Field("InGameLoadLogic", &InGameManual::InGameLoadLogic);
    d.Field("InGameLogic", &InGameManual::InGameLogic);
}
GH_COMPONENT(InGameManual);

void MapConverting::OnCreated() {
    GetNode().KeepAcrossScenes();
    StartRoutine(Convert());
}
GH_COMPONENT(MapConverting);

Routine MapConverting::Convert() {
    co_await NextFrame{};
}

void CsvTest::Declare(Declaration<CsvTest>& d) {
    d.Field("folder", &CsvTest::folder);
}
GH_COMPONENT(CsvTest);

void CsvTest::OnCreated() {
    if (folder.empty()) return LogError("CsvTest was given no folder");
    const std::filesystem::path path = std::filesystem::path(folder) / "test.csv";
    std::ofstream file(path);
    file << "Name,Level,Hp,Exp,Str,Dex,Con,Int\n"
            "Fen,3,120,450,7,14,9,12\n"
            "Badger,5,210,980,15,6,14,8\n";
    // Closing flushes the buffered rows, so the check after it catches a write that fails only
    // then, as well as a file that never opened.
    file.close();
    if (!file) LogError("cannot write {}", path.string());
}

}  // namespace gh
