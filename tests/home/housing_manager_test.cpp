/*
 * Checks how HousingManager reads its tables, offers and sells furniture, and saves and restores
 * what is owned. The fixture fills in small tables through CoreWorld, and a test may replace one
 * as long as it does so before the manager first needs it, since tables are loaded on demand.
 * Later steps go through the shared manager, and captured logs show which rows were refused.
 */
#include "home/house/housing_manager.h"

#include <gmock/gmock.h>

#include "tests/core/core_world.h"

namespace gh {
namespace {

using testing::ElementsAre;

class House : public testing::Test, public CoreWorld {
protected:
    House() {
        // The x row is dropped without an error in the log, which leaves two rooms.
        SetTable("RoomNum", "0,7\n1,x\n2,3\n");
        // Room 7 has two rows and keeps the CareerOn of the first, with the spaces around it
        // trimmed.
        SetTable("Career", "3,1,on,off,-1,-1,5101,fx\n7,1, on ,off,-1,-1,5101\n7,2,second,off,-1,-1,5101\n");
        // index, name, room, kind, is installed, themes, group, unit, cost, story, layer, open level, level,
        // senior
        SetTable("HousingData", kPieces);
    }

    static HousingManager& Manager() { return HousingManager::Instance(); }
    // Lists room 7's pieces that are open but not yet owned, in table order. Room 7 has to be in
    // the tables, because the list is dereferenced unchecked.
    static std::vector<int> OnOffer() {
        std::vector<int> open;
        for (const int index : *Manager().GetRoomFurnitureList(7)) {
            if (Manager().IsOpenFurniture(index) && !Manager().IsOwnedFurniture(index)) open.push_back(index);
        }
        return open;
    }

    // Pieces 5, 7, 9 and 11 belong to room 7 and 20 to room 3. Piece 7 has open level 1, 9 also
    // names 7 as its senior, and 11 is of kind 0, which makes it trash.
    static constexpr char kPieces[] =
        "5,5,7,1,1,3,0,0,1,-1,0,0,1,-1,0,0,0\n"
        "7,7,7,1,2,3,0,0,1,-1,0,1,2,-1,0,0,0\n"
        "9,9,7,1,1,3,0,0,1,-1,0,1,2,7,0,0,0\n"
        "11,11,7,0,0,0,0,0,1,-1,0,0,-1,-1,0,0,0\n"
        "20,20,3,1,1,3,0,0,1,-1,0,0,-1,-1,0,0,0\n";
};

TEST_F(House, ABadRowIsReportedAndSkipped) {
    SetTable("HousingData", std::string("\n1,1,7,1,1,3,0,0,dear,-1,0,0,1,-1,0,0,0\n"
                                        "2,2,7,1,,3,0,0,1,-1,0,0,1,-1,0,0,0\n"
                                        "3,3,99,1,1,3,0,0,1,-1,0,0,1,-1,0,0,0\n") +
                                kPieces);
    const LogCapture log;
    // Asking for the count does not load the tables, but GetRoomId does.
    EXPECT_EQ(Manager().RoomCount(), 0);
    // Positions outside the list are clamped to the first and last room.
    EXPECT_EQ(Manager().GetRoomId(-3), 7);
    EXPECT_EQ(Manager().GetRoomId(50), 3);
    EXPECT_THAT(log.Errors(), ElementsAre("parse error : line 2 [dear]", "parse error : line 3 []",
                                          testing::HasSubstr("room 99")));

    const HousingRoom& room = *Manager().GetRoomData(7);
    EXPECT_EQ(room.CareerOn, "on");
    EXPECT_THAT(room.FurnitureList, ElementsAre(5, 7, 9, 11));
    EXPECT_EQ(room.Rewards.at(0).RewardSource, RewardSource::Housing);
    EXPECT_TRUE(Manager().GetFurnitureData(11)->IsTrash);
    EXPECT_FALSE(Manager().GetFurnitureData(7)->IsTrash);
}

TEST_F(House, TheStoriesAndTheirCastLoadOnTheirOwn) {
    SetTable("Scene",
             "100,1,10,-1,-1,-1,1,6100\n\n100,x,10,-1,-1,-1,1,6101\n100,2,-1,11,-1,-1,2,6102\n"
             "200,1,11,-1,-1,-1,1,6200\n");
    SetTable("Character", "10,6001, fen \n10,6002,other\n11,6003,bob\n");
    const LogCapture log;
    // The id for nobody is answered without loading the tables or logging an error.
    EXPECT_EQ(Manager().GetCharacterNameKey(HousingManager::kNobody), -1);
    std::vector<int> lines;
    for (const auto& line : Manager().GetScenarioData(100)) lines.push_back(line.ScriptId);
    EXPECT_THAT(lines, ElementsAre(6100, 6102));
    EXPECT_EQ(Manager().GetScenarioData(100).at(1).CharacterB, 11);
    EXPECT_THAT(Manager().GetScenarioData(404), testing::IsEmpty());
    // Reading a story has not loaded the rooms. Looking up a real character below does.
    EXPECT_EQ(Manager().RoomCount(), 0);
    EXPECT_THAT(log.Errors(), ElementsAre("parse failed : line 3 [x]"));

    // Of two rows for character 10, the first wins.
    EXPECT_EQ(Manager().GetCharacterNameKey(10), 6001);
    EXPECT_EQ(Manager().RoomCount(), 2);
    EXPECT_EQ(Manager().GetCharacterNameKey(77), -1);
    EXPECT_EQ(Manager().GetCharacterName(77), "");
    EXPECT_THAT(log.Errors(), testing::Contains("Not contains key [77]"));
}

TEST_F(House, LevelsAndSeniorsDecideWhatIsOffered) {
    EXPECT_THAT(OnOffer(), ElementsAre(5, 11));
    Manager().BuyFurniture(5);
    // Buying 5 opens 7. Piece 9 still waits for its senior, 7.
    EXPECT_THAT(OnOffer(), ElementsAre(7, 11));
    Manager().BuyFurniture(7);
    EXPECT_THAT(OnOffer(), ElementsAre(9, 11));
    // Two of four pieces: trash counts towards the total.
    EXPECT_EQ(Manager().GetRoomCompletePercent(7), 0.5f);
}

TEST_F(House, TheSavedTextFollowsTheTablesAndRestoresWhatIsOwned) {
    for (const int index : {11, 5, 20}) Manager().BuyFurniture(index);
    Manager().SetOwnedFurniture(11, kThemeCleaned);
    Manager().SetOwnedFurniture(5, 2);
    // Piece 9 is not owned, so setting its theme adds nothing to the saved text.
    Manager().SetOwnedFurniture(9, 3);
    Manager().Flush(false);
    const std::string text = Player().HousingData();
    // The order is not that of buying: room 3 precedes room 7, and 5 precedes 11. Piece 20 keeps
    // the theme 1 it was bought with.
    EXPECT_EQ(text, R"([[{"I":20,"T":1,"S":false}],[{"I":5,"T":2,"S":false},{"I":11,"T":0,"S":false}]])");

    Manager().BuyFurniture(7);
    Manager().ParseHousingData(text);
    // Parsing replaces what is owned instead of adding to it, so the later purchase is gone.
    EXPECT_FALSE(Manager().IsOwnedFurniture(7));
    EXPECT_EQ(Manager().GetOwnedFurnitureData(5)->Theme, 2);
    // Both were saved with S false, and neither has a story. Still, 5 comes back as ended, while
    // 11, trash saved with theme 0, does not.
    EXPECT_TRUE(Manager().GetOwnedFurnitureData(5)->IsScenarioEnd);
    EXPECT_FALSE(Manager().GetOwnedFurnitureData(11)->IsScenarioEnd);
}

TEST_F(House, AMalformedTextChangesNothingAndAnUnknownPieceIsSkipped) {
    const LogCapture log;
    Manager().BuyFurniture(5);
    // A text is taken whole or not at all: a valid entry for 7 is not applied when the one after
    // it is bad. The last number is 2^32 + 7, which would pass for piece 7 if it were cut to 32
    // bits.
    for (const char* text :
         {"", "[[", "{}", "[3]", "[[3]]", R"([[{"I":7,"T":1,"S":true},{"I":9,"T":"1","S":true}]])",
          R"([[{"I":7,"T":1}]])", R"([[{"I":4294967303,"T":1,"S":true}]])"}) {
        Manager().ParseHousingData(text);
        EXPECT_EQ(Manager().GetRoomOwnedFurnitureList(7)->size(), 1u) << text;
        EXPECT_TRUE(Manager().IsOwnedFurniture(5)) << text;
    }
    // An unknown piece, unlike a malformed entry, costs only itself: 7 is still restored, and 5 is
    // replaced.
    Manager().ParseHousingData(R"([[{"I":404,"T":1,"S":true},{"I":7,"T":1,"S":true}]])");
    EXPECT_TRUE(Manager().IsOwnedFurniture(7));
    EXPECT_FALSE(Manager().IsOwnedFurniture(5));
    EXPECT_THAT(log.Lines(), testing::Contains(testing::HasSubstr("404 is unknown")));
}

}  // namespace
}  // namespace gh
