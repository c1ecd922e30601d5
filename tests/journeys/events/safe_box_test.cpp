/*
 * Checks the safe box, which gathers gold that the player can buy once enough is inside. The table
 * is written before ComeHome and has two boxes: one without a time limit that holds 1000, and one
 * that lasts two hours and holds 7. Tests set its contents or kind, then compare the home button
 * with the popup.
 */
#include "tests/journeys/events/live_events.h"

namespace gh {
namespace {

class SafeBox : public LiveEvents {
protected:
    SafeBox() {
        SetTable("Reserve",
                 "8000,0,1,0,-1,0,1000,qel_safebox1_2000,57\n8001,1,1,0,7200,0,7,qel_safebox2_3500,57\n");
        ComeHome();
    }

    const std::string button = "RightEdge/Safebox";
};

TEST_F(SafeBox, FillsAndCanBeBoughtOnceFromThreeFifths) {
    // Three fifths of 1000 is 600, so 599 is one short of being for sale.
    for (const auto& [gold, tag, canBuy] :
         {std::tuple(599, "599/1000", false), std::tuple(600, "600/1000", true),
          std::tuple(1000, "Full!", true)}) {
        Player().SetSafeboxGold(gold);
        LoadHome();
        game->StepUntil([] { return Player().SafeboxDisplayGold == Player().SafeboxGold(); }, "the gauge");
        // The ring is 0.095 when empty and 0.91 when full, so 600 gives 0.095 + 0.815 * 0.6 =
        // 0.584.
        EXPECT_NEAR(FillAt(button + "/Face/Ring"), 0.095 + 0.815 * gold / 1000, 1e-4);
        EXPECT_EQ(TextAt(button + "/Face/Time/Value"), tag);
        PressAndSettle("ShowSafebox");
        EXPECT_EQ(game->CanClick("Buy"), canBuy);
        EXPECT_EQ(IsShown("PopupSafebox/Panel/Paper/Scene/Full"), gold == 1000);
    }

    const int gold = Player().Gold();
    Press("Buy");
    PressAndSettle("Accept");
    Back();
    // The loop left the box full, so buying it pays 1000.
    EXPECT_EQ(Player().Gold(), gold + 1000);
    EXPECT_FALSE(IsOpen("PopupSafebox"));
    EXPECT_FALSE(IsShown(button));
}

TEST_F(SafeBox, OneWithALimitCountsDownAndGoes) {
    Player().SetSafeboxScore(1);
    Player().SetSafeboxEnable();
    PressAndSettle("ShowSafebox");
    // Three fifths of 7 is 4.2, and the mark shows it rounded down.
    EXPECT_EQ(TextAt("PopupSafebox/Panel/Paper/Gauge/Mark/Amount"), "4");
    game->Advance(kHour);
    Settle();
    EXPECT_TRUE(IsShown("PopupSafebox/Panel/Paper/Scene/Timer"));
    EXPECT_TRUE(IsShown(button));
    // This completes the 7200 seconds, at which both the open popup and the button must go.
    game->Advance(kHour);
    Settle();
    EXPECT_FALSE(IsOpen("PopupSafebox"));
    EXPECT_FALSE(IsShown(button));
}

TEST_F(SafeBox, OnlyTheKoreanInterfaceLinksToTheRefundPolicy) {
    PressAndSettle("ShowSafebox");
    EXPECT_FALSE(game->CanClick("ShowRefundDetail"));
    Back();
    // The popup is closed first and opened again afterwards, so that it is set up in the new
    // language.
    Player().SetLanguageCode(ToInt(XmlLocalization::Language::ko));
    PressAndSettle("ShowSafebox");
    Press("ShowRefundDetail");
    EXPECT_THAT(RecordingDesktop::Instance().opened, testing::ElementsAre(testing::EndsWith("/refund")));
}

}  // namespace
}  // namespace gh
