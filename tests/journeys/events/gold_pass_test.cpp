/*
 * Checks the gold pass, where keys fill a gauge, full gauges become tiers, and tiers pay a free
 * and a special reward. The popup turns keys into tiers with an effect that blocks input, so tests
 * call UntilUnblocked before they read tiers or claim. The home button has a gauge of its own,
 * which runs ahead without spending keys. Claim also checks that the displayed gold has caught up.
 */
#include "meta/gold_pass/goldpass_scroll.h"
#include "tests/journeys/events/live_events.h"

namespace gh {
namespace {

// Each of the tiers 1 to 9 takes two keys, and pays its number in gold, or a hundred times that with the
// pass.
class GoldPass : public LiveEvents {
protected:
    GoldPass() {
        std::string rows = "0,0,5001,1,-1,0\n";
        // Tier 3, for example, becomes "3,2,10000,3,10000,300": two keys, 3 gold free and 300 with
        // the pass. Tier 0 above needs no keys and its bundle pays 40.
        for (int tier = 1; tier <= 9; ++tier) rows += fmt::format("{0},2,10000,{0},10000,{0}00\n", tier);
        SetTable("GoldPass", rows);
        ComeHome();
    }

    void OpenWithKeys(int keys) {
        // Adds to the keys already held, so OpenWithKeys(0) just opens the popup.
        Player().SetGoldPassKeyCount(Player().GoldPassKeyCount() + keys);
        PressAndSettle("ShowGoldPassPopup");
    }
    void UntilUnblocked() {
        game->StepUntil([] { return !IsShown("PopupGoldpass/Block"); }, "the end of the effect");
    }
    // Gives the gold that it paid.
    int Claim(const std::string& button) {
        const int before = Player().Gold();
        Press(button);
        UntilUnblocked();
        EXPECT_EQ(Player().DisplayGold(), Player().Gold());
        return Player().Gold() - before;
    }

    const std::string list = "PopupGoldpass/Panel/Paper/List/Content";
};

TEST_F(GoldPass, KeysBecomeTiersAndTheListRollsOn) {
    OpenWithKeys(0);
    EXPECT_FALSE(IsShown("PopupGoldpass/Block"));
    EXPECT_EQ(Claim("GetFreeReward"), 40);
    EXPECT_FALSE(game->CanClick("GetFreeReward"));
    Back();

    // Seven keys make three tiers and leave one, hence "1/2" on the way to tier 4.
    OpenWithKeys(7);
    // The effect is still running, so the back key must not close the popup.
    Back();
    ASSERT_TRUE(IsOpen("PopupGoldpass"));
    UntilUnblocked();
    EXPECT_EQ(Player().GoldPassIndex(), 3);
    EXPECT_TRUE(Shows("1/2"));
    EXPECT_EQ(TextAt("PopupGoldpass/Panel/Paper/Keys/Tier/Number"), "4");
    const auto scroll = At(list).Get<GoldpassScroll>();
    // Rows are 120 high. The index of the first row plus the list's offset gives the distance
    // rolled, here 3 * 120 = 360, however the two share it.
    EXPECT_NEAR(static_cast<float>(scroll->currentIndex()) * 120 + At(list).AnchoredPosition().y, 360, 1);
    EXPECT_EQ(Claim("GetFreeReward"), 3);
    EXPECT_FALSE(game->CanClick("GetSpecReward"));
}

// As after a cloud merge that brought the keys but not the tiers that they make.
TEST_F(GoldPass, KeysShownAlreadyInFullStillRollTheListOnOnce) {
    // The displayed keys equal the real ones while the tier is still 0. With one key more, two of
    // the three must still make tier 1 and roll the list by one row.
    Player().SetGoldPassKeyCount(2);
    Player().SetGoldPassDisplayKeyCount(2);
    OpenWithKeys(1);
    UntilUnblocked();
    EXPECT_EQ(Player().GoldPassIndex(), 1);
    const auto scroll = At(list).Get<GoldpassScroll>();
    EXPECT_NEAR(static_cast<float>(scroll->currentIndex()) * 120 + At(list).AnchoredPosition().y, 120, 1);
}

TEST_F(GoldPass, BuyingItOpensTheSpecialColumn) {
    OpenWithKeys(2);
    UntilUnblocked();
    PressAndSettle("ShowBuyPopup");
    EXPECT_TRUE(Shows("$10.00"));
    PressAndSettle("CloseBuyPopup");
    PressAndSettle("ShowBuyPopup");
    Press("PurchaseGoldPass");
    Press("Accept");
    EXPECT_EQ(Claim("GetSpecReward"), 100);
    EXPECT_FALSE(game->CanClick("GetSpecReward"));

    PressAndSettle("Heads/Activated");
    EXPECT_TRUE(Shows(TEXT_TYPE::GOLDPASS_ALREADY_BUY));
    EXPECT_FALSE(game->CanClick("PurchaseGoldPass"));
    Back();
    EXPECT_TRUE(IsOpen("PopupGoldpass"));
}

TEST_F(GoldPass, TheLastTierPaysAgainForEachGaugeEvenIfThatIsCutShort) {
    OpenWithKeys(18);
    UntilUnblocked();
    Player().SetGoldPassFreeReward(9, true);
    // With all free rewards marked as claimed, the 9 gold below can come only from the last tier
    // being opened again.
    for (int tier = 0; tier < 9; ++tier) Player().SetGoldPassFreeReward(tier, true);

    // While the gauge fills, just after it has taken the keys, and during the unlocking.
    for (const int frames : {10, 40, 100}) {
        SCOPED_TRACE(frames);
        UIManager::Instance().CloseAllPopup();
        OpenWithKeys(2);
        game->Step(frames);
        // Cuts the effect off and reopens without new keys. The two keys must then count exactly
        // once, wherever the cut fell.
        UIManager::Instance().CloseAllPopup();
        OpenWithKeys(0);
        UntilUnblocked();
        EXPECT_EQ(Claim("GetFreeReward"), 9);
        EXPECT_FALSE(game->CanClick("GetFreeReward"));
        EXPECT_EQ(Player().GoldpassDisplayIndex(), 9);
        EXPECT_EQ(Player().GoldPassKeyCount(), 0);
    }
}

TEST_F(GoldPass, TheButtonOnlyPreviewsKeysAndHandsOverToThePopup) {
    Player().SetGoldPassKeyCount(5);
    LoadHome();
    game->StepUntil([] { return Player().GoldpassGageDisplayIndex() == 2; }, "the button's gauge");
    // The button has shown two tiers and one key of the next, yet all five keys are still there
    // for the popup to spend.
    EXPECT_EQ(Player().GoldPassKeyCount(), 5);
    EXPECT_FLOAT_EQ(FillAt("RightEdge/GoldPass/Face/Ring"), 0.5025f);

    // The popup never had its turn, so the button goes through the same keys again.
    LoadHome();
    game->UntilPopup("PopupGoldpass");
    UntilUnblocked();
    EXPECT_EQ(Player().GoldPassIndex(), 2);
    EXPECT_EQ(Player().GoldpassGageDisplayIndex(), 2);
    EXPECT_EQ(Player().GoldPassGageDisplayKeyCount(), 1);
}

TEST_F(GoldPass, AFlagThatIsNoNumberIsUnclaimed) {
    // The flags are for tiers 0, 1 and 2. The "x" must neither break loading nor count as claimed,
    // so tier 2 still pays its 2 gold.
    game->PatchProfile(
        R"({"goldpass_index": 2, "goldpass_display_index": 2, "key_goldpass_free_reward": "1|1|x"})");
    OpenWithKeys(0);
    EXPECT_EQ(Claim("GetFreeReward"), 2);
}

}  // namespace
}  // namespace gh
