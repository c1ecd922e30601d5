/*
 * Buys each kind of product from the main screen, over the popup that offers more moves, and while
 * the arrival is still running, and checks that it is credited exactly once. The Purchase tests
 * run for each row of kFamilies, and PayAtTheThirdTry puts a cancelled and a refused order before
 * the paid one, so that a grant from a failed try would show. The Shop tests at the end cover
 * unknown products, the shop's pages, the star shop and the chain of timed offers.
 */
#include "core/constants/deployment.h"
#include "core/texts/xml_localization.h"
#include "core/ui/screens/ui_manager.h"
#include "engine/text/text.h"
#include "meta/purchases/products.h"
#include "platform/faults.h"
#include "platform/outside/store.h"
#include "tests/journeys/main_screen_journey.h"

namespace gh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Family {
    const char* name;
    const char* productId;
    // From the main screen to the store's sheet.
    std::vector<const char*> buttons;
    int gold;
    int hammers;
    // Looked for in what the game reports; in the gold pass's row the quotation marks are part of
    // the text.
    const char* reported;
    // Of the reward panel; none for what is not presented.
    const char* title;
    // Patched into the save before the start. The timed offer needs it, as that opens only after
    // the cheer-up package has been bought.
    const char* profile = "{}";
};

// GoogleTest finds this by the argument's type and prints the parameter with it.
// PrintToStringParamName names the tests the same way, so each family's name must be unique and
// consist of letters, digits and underscores.
void PrintTo(const Family& family, std::ostream* out) {
    *out << family.name;
}

const Family kFamilies[] = {
    {"Package",
     "qel_package5_7000",
     {"ShowShop", "First/Buy"},
     6000,
     2,
     "CommonPackageStageNo5",
     "Thank you!"},
    {"Gold", "qel_gold6_20000", {"ShowShop", "Third/Buy"}, 25000, 0, "GoldPackageStageNo6", "Thank you!"},
    {"CheerUp",
     "qel_cheeruppackage_2200",
     {"ShowCheerUpPackage", "BuyPackage"},
     1000,
     2,
     "EventPackageBuyStageNo5",
     "Your pack"},
    {"TimePackage",
     "qel_sale1_2000",
     {"ShowTimePackage", "BuyPackage"},
     2000,
     1,
     "EventPackageBuyStageNo1",
     "Your pack",
     R"({"cheeruppackage_purchased": true})"},
    {"Safebox",
     "qel_safebox1_2000",
     {"ShowSafebox", "Buy"},
     3000,
     0,
     "ReservePackageBuyStageNo1",
     "Safe Box"},
    {"GoldPass",
     "qel_goldpass_10000",
     {"ShowGoldPassPopup", "ShowBuyPopup", "PurchaseGoldPass"},
     0,
     0,
     R"("IAP")",
     nullptr},
};

class Purchase : public MainScreenJourney, public testing::WithParamInterface<Family> {
protected:
    // GoHome begins at stage 3, before the events open. Stage 40 and a second arrival open them,
    // and Revisit closes the popups that come with them, so that the tests start from a bare
    // screen.
    void SetUp() override {
        GoHome(GetParam().profile);
        Player().SetInGameStageNum(40);
        Revisit();
        // The box pays out what it holds, so this has to be the 3000 that the Safebox row expects.
        Player().SetSafeboxGold(3000);
        Player().SafeboxDisplayGold = 3000;
        gold = Player().Gold();
    }

    // As a payment does that the store completes late.
    static void Order() { World::Current().Service<Store>().Buy(GetParam().productId); }

    // Cancels one order, has one declined, and pays the third.
    void PayAtTheThirdTry(const std::function<void()>& order) {
        order();
        Press("Decline");
        DismissAlert("Purchase cancelled");
        Faults::Instance().Set(Outside::Store, Fault::Refuse);
        order();
        Press("Accept");
        DismissAlert("Purchase failed");
        // Neither the cancelled nor the refused order may have left a trace, in the player's
        // amounts or in the reports.
        ExpectCredited(0);

        Faults::Instance().Set(Outside::Store, Fault::None);
        order();
        Press("Accept");
        game->StepUntil([] { return Player().IsPurchased(); }, "the grant");
    }

    void DismissAlert(std::string_view title) {
        game->StepUntil([&] { return Reads(title); }, title);
        game->Run("key escape");
        // An order made during the arrival has its alert closed while coins may still be landing,
        // and ExpectCredited needs the displayed gold to have caught up. Where the arrival is long
        // over, there is nothing to wait for.
        game->StepUntil([] { return Game().IsMainLoadFinish; }, "the end of the arrival");
    }

    // Measures from `gold`: a Package credited once means 6000 more and two hammers. Call it only
    // after the rewards are collected, since it wants the displayed gold level with the true one
    // and both reward queues empty. The family without a title is the gold pass, so only that one
    // may enable the pass.
    void ExpectCredited(int times) {
        const Family& family = GetParam();
        EXPECT_EQ(Player().Gold(), gold + times * family.gold);
        EXPECT_EQ(Player().DisplayGold(), Player().Gold());
        EXPECT_EQ(Player().ItemHammer(), times * family.hammers);
        EXPECT_EQ(Player().IsGoldPassEnabled(), times > 0 && !family.title);
        EXPECT_EQ(TimesReported(family.reported), times);
        EXPECT_EQ(TimesReported(AttributionToken(Milestone::Purchase)), times);
        EXPECT_TRUE(Game().Rewards.empty() && Game().TempRewards.empty());
    }

    int gold = 0;
};

TEST_P(Purchase, FromTheMainScreenIsPresentedAndSurvivesARestart) {
    PayAtTheThirdTry([&] {
        // The try before may have left popups open, and the first button is one of the main
        // screen's.
        UIManager::Instance().CloseAllPopup();
        for (const char* button : GetParam().buttons) {
            Press(button);
            game->Step(30);
        }
    });
    ASSERT_EQ(IsOpen("PopupPurchaseSuccess"), GetParam().title != nullptr);
    if (GetParam().title) {
        game->Run("key return");
        UntilPrompt();
        EXPECT_THAT(Popups(), IsEmpty());
        EXPECT_TRUE(Reads(GetParam().title));
        Collect();
        const std::string_view entrance = GetParam().buttons.front();
        // The shop can be entered again after a purchase, but the entrance of an offer, once
        // bought, must be gone.
        EXPECT_EQ(game->CanClick(entrance), entrance == "ShowShop");
    }
    ExpectCredited(1);

    Start();
    game->UntilScene("MainScene");
    ExpectCredited(1);
}

TEST_P(Purchase, OverTheContinuePopupReturnsToIt) {
    // The only move makes a row of three reds, far from the ninety asked for, so the stage runs
    // out of moves and PopupMoveMore opens.
    SetStage(4, "moves 1; goals red 90; map: . . . . . / . . . . . / . . . . . / y g r b . / r r b g .");
    Player().SetInGameStageNum(3);
    game->Run("scene PlayScene");
    game->UntilScene("PlayScene");
    game->UntilSettled();
    game->Swap({2, 1}, CellIndex::Down);
    game->UntilPopup("PopupMoveMore");
    Press("OnClickShopBtn");
    game->Step(30);
    const bool isInShop = GetParam().buttons.front() == std::string_view("ShowShop");
    // Only Package and Gold have a button in the shop; the other families are ordered from the
    // store directly.
    PayAtTheThirdTry([&] { isInShop ? Press(GetParam().buttons.back()) : Order(); });

    if (GetParam().title) game->Run("key space");
    EXPECT_THAT(Popups(), ElementsAre("PopupMoveMore", "PopupShop"));
    game->Run("key escape");
    EXPECT_THAT(Popups(), ElementsAre("PopupMoveMore"));
    EXPECT_FALSE(Game().ShowShopBanner);
    EXPECT_TRUE(Reads(std::to_string(Player().Gold())));
    ExpectCredited(1);
}

TEST_P(Purchase, DuringTheArrivalIsOnlyAcknowledged) {
    const bool isPresented = GetParam().title != nullptr;
    PayAtTheThirdTry([&] {
        // The sheet is answered while these coins are in the air.
        Player().SetGold(gold += 150);
        Reenter();
        Order();
        game->Step(30);
        ASSERT_FALSE(Game().IsMainLoadFinish);
    });
    EXPECT_THAT(Popups(), IsEmpty());
    // The bool serves as the count: one name for a family that is presented, an empty list for the
    // gold pass.
    EXPECT_EQ(Arrive(), std::vector<std::string>(isPresented, "PopupPurchaseSuccess"));
    ExpectCredited(1);
    EXPECT_THAT(Revisit(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Families, Purchase, testing::ValuesIn(kFamilies), testing::PrintToStringParamName());

using Shop = MainScreenJourney;

TEST_F(Shop, AnUnknownProductIsLoggedAndGrantsNothing) {
    GoHome();
    allowsErrors = true;
    InappListener().OnPurchaseSuccess({.id = "qel_moon_1000"});
    EXPECT_EQ(game->Errors(), 1);
    EXPECT_FALSE(Player().IsPurchased());
    EXPECT_EQ(TimesReported(AttributionToken(Milestone::Purchase)), 0);
}

TEST_F(Shop, ThePurchasePopupJustClosesInAStageWithNothingQueued) {
    Start();
    game->UntilScene("PlayScene");
    game->Run("popup PopupPurchaseSuccess 0 0");
    game->Run("key return");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_TRUE(Game().TempRewards.empty());
}

TEST_F(Shop, OpensOnTheFeaturedThreeAndScrollsThroughAll) {
    GoHome();
    Player().SetLanguageCode(ToInt(XmlLocalization::Language::ko));
    Press("ShowShop");
    game->Step(30);
    EXPECT_TRUE(game->CanClick("ShowRefundDetails"));
    // This price is in the whole list but not among the featured three, so it tells the two pages
    // apart.
    EXPECT_FALSE(Reads("$2.00"));
    Press("ShowAllShop");
    EXPECT_TRUE(Reads("$2.00"));
    for (int i = 0; i < 3; ++i) game->Run("drag 360 1000 360 300");
    game->Step(120);
    EXPECT_TRUE(Reads("14500"));

    game->Run("key escape");
    Press("ShowShop");
    game->Step(30);
    EXPECT_TRUE(game->CanClick("ShowAllShop"));
}

// The whole list's cards are made over the first frames, so they must come out whole and in order however
// the popup is left and opened again, and at once when that page is asked for.
TEST_F(Shop, MakesTheWholeListOnceInOrderEvenWhenClosedBeforeItIsDone) {
    // Gives one line of price and amount for each card, in the order of the nodes. A text may sit
    // on the card itself or on its Shelf; if it is in neither place it reads as empty, and the
    // comparison fails.
    const auto cards = [] {
        const auto textOf = [](const Node& card, std::string_view name) {
            const auto* shelf = card.Find("Shelf");
            const Node* node = card.Find(name) ? card.Find(name) : shelf ? shelf->Find(name) : nullptr;
            return node ? node->Get<Text>()->GetText() : "";
        };
        std::vector<std::string> prices;
        const Ref<Node> popup = World::Current().FindNode("PopupShop");
        for (const auto& card : popup->Find("Panel/Paper/All/Content")->Children())
            prices.push_back(textOf(*card, "Buy/Label") + " " + textOf(*card, "Amount"));
        return prices;
    };
    std::vector<std::string> expected;
    GoHome();
    for (int i = 0; i < Game().GetShopDataCount(); ++i) {
        const GameManager::ShopData& row = Game().GetShopData(i);
        expected.push_back(World::Current().Service<Store>().PriceText(row.Pid) + " " +
                           std::to_string(row.Gold));
    }
    // With a very short list the first frame might already hold all cards, and the next check
    // would say nothing.
    ASSERT_GT(expected.size(), 4u);

    UIManager::Instance().ShowPopup("PopupShop");
    EXPECT_LT(cards().size(), expected.size()) << "not all in the first frame";
    game->Step(1);
    // Closes the popup while the list may still be in the making; the next opening must neither
    // repeat cards nor leave some out.
    UIManager::Instance().CloseAllPopup();
    game->Step(5);
    UIManager::Instance().ShowPopup("PopupShop");
    game->Step(30);
    EXPECT_EQ(cards(), expected);

    Start();
    GoHome();
    // The 1 asks for the page with the whole list. No step follows, so the cards must be complete
    // when the call returns.
    UIManager::Instance().ShowPopup("PopupShop", false, 1);
    EXPECT_EQ(cards(), expected) << "the whole list is asked for at once";
}

TEST_F(Shop, StarsBuyItemsOnceTheHouseIsDone) {
    GoHome(R"({"star": 8, "housing_room_open_index": 4})");
    EXPECT_FALSE(game->CanClick("ShowStarShop"));
    Player().SetHousingOpenRoomIndex(5);
    Revisit();
    Press("ShowStarShop");

    Press("Product3");
    // The question whether to buy belongs to PopupStarShop, so the key takes away only the
    // question and the shop stays open.
    game->Run("key escape");
    EXPECT_THAT(Popups(), ElementsAre("PopupStarShop"));
    EXPECT_FALSE(game->CanClick("AcceptBuy"));

    Press("Product3");
    Press("AcceptBuy");
    EXPECT_TRUE(Reads("All yours!"));
    Press("OnClickCloseBtn");
    Press("Product3");
    // The first hammer took all eight stars, so the second is refused and the count below stays at
    // one.
    EXPECT_TRUE(Reads("Not enough stars"));
    EXPECT_EQ(Player().ItemHammer(), 1);
    EXPECT_EQ(Player().Star(), 0);
    EXPECT_EQ(Player().DisplayStar(), 0);
}

TEST_F(Shop, TheCheerUpPackageOpensAChainOfTimedOffers) {
    const auto buy = [&] {
        Press("BuyPackage");
        Press("Accept");
        game->UntilPopup("PopupPurchaseSuccess");
        game->Run("key space");
        Collect();
    };
    // An empty title means that no timed offer may be open. The scene is loaded anew first, so the
    // entrance is judged after a fresh arrival.
    const auto expectOffer = [&](std::string_view title) {
        Revisit();
        ASSERT_EQ(game->CanClick("ShowTimePackage"), !title.empty());
        if (title.empty()) return;
        Press("ShowTimePackage");
        game->Step(30);
        EXPECT_TRUE(Reads(title)) << title;
    };
    GoHome(R"({"ingame_stage_num": 26})");
    EXPECT_FALSE(game->CanClick("ShowCheerUpPackage"));
    Player().SetInGameStageNum(35);
    EXPECT_THAT(Revisit(), testing::Contains("PopupCheerUpPackage"));
    Jump(30 * kDay);
    // Time alone opens no timed offer, not even thirty days; the chain waits for the cheer-up
    // package to be bought.
    expectOffer("");
    Press("ShowCheerUpPackage");
    game->Step(30);
    EXPECT_TRUE(Reads("92% off") && Reads("$2.20"));
    buy();

    expectOffer("Picnic Basket");
    buy();
    // The pause after a purchase lasts two days: an hour before its end there is no offer, and
    // with that hour gone the next one is open.
    Jump(2 * kDay - kHour);
    expectOffer("");
    Jump(kHour);
    expectOffer("Market Day");

    // Left to run out, it goes by itself, and after the pause the cheaper one is back.
    Jump(kDay);
    // expectOffer left the offer's popup open, so it has to close by itself when the day is over.
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_FALSE(game->CanClick("ShowTimePackage"));
    expectOffer("");
    Jump(2 * kDay);
    expectOffer("Picnic Basket");
}

}  // namespace
}  // namespace gh
