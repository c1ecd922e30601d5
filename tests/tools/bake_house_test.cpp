/*
 * Checks the house tables against each other and against the defined sprites and texts. It starts
 * from a set of rows that agree, then breaks one table at a time and expects the fault to name the
 * missing row, picture or text.
 */
#include "tests/tools/bakery.h"
#include "tools/bake/house_check.h"

namespace gh::bake {
namespace {

using BakeHouse = Bakery;

void DefineNames(Bake& bake) {
    for (const char* sprite : {"RoomBg/1", "Career/on", "Career/off", "Character/fen", "Atlas_Room_1/7_0",
                               "Atlas_Room_1/8_1", "Atlas_Room_1/8_2"}) {
        bake.Define(NameKind::Sprite, sprite);
    }
    bake.Define(NameKind::Text, "50");
}

TEST_F(BakeHouse, NamesWhatItsTablesAskForInVain) {
    const auto table = [&](const std::string& name, const std::string& rows) {
        Write("tables/" + name + ".csv", "names\ntypes\n" + rows);
    };
    // The rows depend on one another: career 1 needs scene 100 and bundle 5101, and the scene
    // needs character 10. Changing one may break another table's reference.
    const std::map<std::string, std::string> sound = {
        {"RoomNum", "0,1"},
        {"Career", "1,50,on,off,100,100,5101"},
        {"ItemBundle", "5101"},
        {"Character", "10,50,fen"},
        {"Scene", "100,1,-1,10,-1,-1,2,50"},
        {"HousingData", "7,7,1,0,0,1,0,0,1,-1,0,0,1,-1,0,0,0\n8,8,1,1,1,2,0,0,1,100,0,0,1,7,0,0,0"},
    };
    for (const auto& [name, rows] : sound) table(name, rows);
    // Proves the starting rows faultless, so that a fault found later comes from the broken table.
    ASSERT_EQ(Run({DefineNames}, {CheckHouse}), "");

    const struct {
        std::string table, rows, fault;
    } cases[] = {
        {"RoomNum", "0,2", "Career.csv has no row 2"},
        {"Career", "1,50,on,off,100,-1,5101", "Scene.csv has no row -1"},
        {"Career", "1,50,on,off,100,100,5999", "ItemBundle.csv has no row 5999"},
        {"Career", "1,50,on,shut,100,100,5101", "Career/shut"},
        {"Character", "10,,fen", "expected 3 cells"},
        {"Scene", "100,1,-1,10,-1,11,2,50", "Character.csv has no row 11"},
        {"Scene", "100,1,-1,10,-1,-1,2,61234", "61234"},
        {"HousingData", "8,8,1,1,1,3,0,0,1,100,0,0,1,-1,0,0,0", "Atlas_Room_1/8_3"},
        {"HousingData", "8,8,1,1,1,2,0,0,1,101,0,0,1,-1,0,0,0", "Scene.csv has no row 101"},
    };
    for (const auto& broken : cases) {
        table(broken.table, broken.rows);
        EXPECT_THAT(Run({DefineNames}, {CheckHouse}), testing::HasSubstr(broken.fault));
        // Puts the good rows back before the next case.
        table(broken.table, sound.at(broken.table));
    }
}

}  // namespace
}  // namespace gh::bake
