/*
 * Gives the table check a faulty and then a sound version of one table after another. The faulty
 * one must bring the expected complaint and the sound one none. Tables written earlier stay in
 * place, so the later ones can refer to them.
 */
#include "tests/tools/bakery.h"
#include "tools/bake/table_check.h"

namespace gh::bake {
namespace {

using BakeTables = Bakery;

void DefineNames(Bake& bake) {
    bake.Define(NameKind::Sprite, "icons/gold");
    bake.Define(NameKind::Text, "2");
}

std::string Repeated(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

TEST_F(BakeTables, RefusesWhatTheGameCouldNotUse) {
    // Each entry holds the table's name, sound rows, faulty rows and the fault. The order matters:
    // bundle 5000 needs item 7, and Rank needs bundle 5000, so each must be written before what
    // refers to it.
    const std::tuple<std::string, std::string, std::string, std::string> kTables[] = {
        {"Icon", "1,gold", "1,lead", "icons/lead"},
        {"Item", "7,0,0,0,2,0,1,0", "7,0,0,0,3,0,1,0", "Item.csv:3"},
        {"ItemBundle", "5000,7,1" + Repeated(",-1", 22) + ",1", "5000,8,1" + Repeated(",-1", 22) + ",1",
         "there is no item 8"},
        {"Rank", "1,-1,5000,1", "1,-1,7,1", "there is no bundle 7"},
        {"Rank", "1,-1,5000,1", "1,5,5000,1", "rank -1"},
        {"Race", "0,0,1,2,1,0,0,5", "0,0,1,2,0,0,0,5", "cell 4 must be above zero"},
        {"BlockMission", "0,1,-1,0\n1,5,7,1", "0,1,-1,0\n1,0,7,1", "cell 1 must be above zero"},
        {"Reserve", "1,0,1,0,-1,0,9,p,2", "", "at least 1 rows"},
        {"GoldPass", Repeated("1,2,7,1,7,1\n", 31), Repeated("1,2,7,1,7,1\n", 32), "at most 31 rows"},
        {"Race", "0,0,1,2,1,0,0,5", "0,0,1,2,1,0,0,0", "cell 7 must be above zero"},
        {"Reserve", "1,0,1,0,-1,9,50,box_1,2", "1,0,1,0,-1,9,50,box_1,2\n2,1,1,0,-1,9,50,box_1,2",
         "box_1 occurs twice"},
        {"GoldPass", "0,0,7,1,-1,0\n1,2,7,1,7,1", "0,0,7,1,-1,0", "at least 2 rows"},
    };
    // The sound rows are written last and so remain for the next entries. Tables that have not
    // been written yet bring no fault, or the first entry could not pass.
    for (const auto& [name, sound, faulty, fault] : kTables) {
        Write("tables/" + name + ".csv", "title\ncolumns\n" + faulty);
        EXPECT_THAT(Run({DefineNames}, {CheckTables}), testing::HasSubstr(fault));
        Write("tables/" + name + ".csv", "title\ncolumns\n" + sound);
        EXPECT_EQ(Run({DefineNames}, {CheckTables}), "");
    }
}

}  // namespace
}  // namespace gh::bake
