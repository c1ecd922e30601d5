/*
 * Ties each product id to a function that grants it, and runs that function when the store reports
 * the purchase. RegisterProducts builds the map from the shop rows, time packages, cheer-up
 * package, gold pass and safeboxes, then starts the store with the ids and an InappListener. The
 * grants share Credit, which changes the profile, and Present, which only displays; the profile is
 * credited and saved before Present runs, so the popup shows what the player already owns.
 */
#include "meta/purchases/products.h"

#include "core/constants/constant_data.h"
#include "core/constants/deployment.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/dialogs/popup_alert.h"
#include "core/ui/screens/ui_manager.h"
#include "engine/base/log.h"

namespace gh {
namespace {

using ShopData = GameManager::ShopData;

// Changes the profile but does not save it, so each caller has to follow with CloudSave. The sum
// is made in 64 bits because 2,147,483,600 + 100, for example, would overflow an int before
// Saturate could limit it.
void Credit(int gold, const std::vector<RewardInfo>& rewards) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetIsPurchased(true);
    player.SetGold(Saturate(std::int64_t{player.Gold()} + gold));
    player.AddReward(rewards);
}

// Packages hold their gold apart from their rewards, so for display it becomes a reward of its own
// at the front. Gold 500 with two rewards gives three entries; gold 0 leaves the list as it is.
std::vector<RewardInfo> WithGold(int gold, RewardSource source, std::vector<RewardInfo> rewards) {
    if (gold > 0) rewards.insert(rewards.begin(), {ConstantData::ITEM_GOLD, gold, source});
    return rewards;
}

void Present(std::vector<RewardInfo> rewards) {
    GameManager& game = GameManager::Instance();
    if (!game.IsInappPopupAble) return;
    if (game.IsMainLoadFinish) {
        // Queued before the popup is asked for, since PopupPurchaseSuccess takes from this queue
        // when it closes.
        game.TempRewards.push(std::move(rewards));
        UIManager::Instance().ShowPopup(UIScreens::POPUP_PURCHASE_SUCCESS);
    } else {
        // Before the main screen has loaded nothing is queued: a flag records the purchase, and
        // the gold counter goes straight to the new balance.
        game.IsInappRestored = true;
        PlayerInfo::Instance().SetDisplayGold(PlayerInfo::Instance().Gold());
    }
}

void LogPurchase() {
    const PlayerInfo& player = PlayerInfo::Instance();
    GameManager::Instance().LogEvent("IAP",
                                     {{"Level", std::int64_t{player.InGameStageNum()}},
                                      {"Housing", std::to_string(player.HousingOpenRoomIndex() + 1LL)}});
}

// The parameter is named like "GoldPackageStageNo3" or "EventPackageBuyStageNo1".
void LogPackage(std::string_view event, std::string_view verb, int variant) {
    GameManager::Instance().LogEvent(event, {{fmt::format("{}{}StageNo{}", event, verb, variant),
                                              std::to_string(PlayerInfo::Instance().InGameStageNum())}});
    // The general event follows each package event, so a grant that logs a package must not call
    // LogPurchase as well.
    LogPurchase();
}

void GrantShopPackage(const ShopData& row) {
    Credit(row.Gold, row.Rewards);
    PlayerInfo::Instance().CloudSave({.items = true});
    Present(WithGold(row.Gold, RewardSource::Shop, row.Rewards));
    // Ids 7 to 12 are logged as gold packages 1 to 6, so id 9 gives "GoldPackageStageNo3". Ids 2
    // to 6 keep their own number as common packages, and any other id counts as common package 1.
    if (row.Id >= 7 && row.Id <= 12) {
        LogPackage("GoldPackage", "", row.Id - 6);
    } else {
        LogPackage("CommonPackage", "", row.Id >= 2 && row.Id <= 6 ? row.Id : 1);
    }
}

// The common end of both offer grants. It saves first, so callers must have credited the package
// and marked it as bought by then, or the save would lack that.
void FinishOffer(const TimePackage& package, int variant) {
    PlayerInfo::Instance().CloudSave({.items = true, .others = true});
    Present(WithGold(package.Gold, RewardSource::TimePackage, package.Rewards));
    LogPackage("EventPackage", "Buy", variant);
}

void GrantTimePackage(const TimePackage& package) {
    Credit(package.Gold, package.Rewards);
    PlayerInfo::Instance().TimePackageBuSuccess();
    // Ids 2 to 4 are logged under their own number and the rest as 1; number 5 belongs to the
    // cheer-up package.
    FinishOffer(package, package.Id >= 2 && package.Id <= 4 ? package.Id : 1);
}

void GrantCheerUpPackage(const TimePackage& package) {
    Credit(package.Gold, package.Rewards);
    PlayerInfo::Instance().SetIsCheerUpPackagePurchased(true);
    FinishOffer(package, 5);
}

// The pass's own popup shows that it was bought.
void GrantGoldPass() {
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetIsPurchased(true);
    player.SetIsGoldPassEnabled(true);
    LogPurchase();
    player.CloudSave({.others = true});
}

void GrantSafebox(const SafeboxData& box) {
    PlayerInfo& player = PlayerInfo::Instance();
    // Read before the box is emptied below, because the credit, the picture and the amount
    // presented all need the old value.
    const int gold = player.SafeboxGold();
    Credit(gold, {});
    player.SetSafeboxStartAbleTime(Saturate(std::int64_t{GameManager::Instance().UnixTime()} + box.Cooldown));
    player.SetSafeboxGold(0);
    player.SetSafeboxLimitTime(-1);
    player.SetSafeboxScore(Saturate(std::int64_t{player.SafeboxScore()} + box.BuyScore));
    player.CloudSave({.items = true, .others = true});

    // The full picture needs at least MaxGold: with a maximum of 1000, 1000 gold shows the full
    // box and 999 the half one.
    const int picture =
        gold >= box.MaxGold ? ConstantData::ITEM_SAFEBOX_FULL : ConstantData::ITEM_SAFEBOX_HALF;
    Present({{picture, gold, RewardSource::Safebox}});
    LogPackage("ReservePackage", "Buy", box.Id == 8001 ? 2 : 1);
}

}  // namespace

void RegisterProducts() {
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    // The exchange sets the flag and returns its old value, so a second call leaves here without
    // touching the callbacks or the store.
    if (std::exchange(game.IsInappInitialized, true)) return;

    std::vector<std::string> products;
    const auto add = [&](const std::string& id, std::function<void()> grant) {
        // If two tables name the same id, emplace keeps the first grant and the id is not listed
        // again. Shop rows therefore take precedence over time packages, and those over the later
        // additions.
        if (game.purchaseCallback.emplace(id, std::move(grant)).second) products.push_back(id);
    };
    for (int i = 0; i < game.GetShopDataCount(); ++i) {
        const ShopData& row = game.GetShopData(i);
        // The row is captured by copy, as the grant runs long after this loop's reference has
        // gone.
        add(row.Pid, [row] { GrantShopPackage(row); });
    }
    for (const TimePackage& package : player.GetAllTimePackageData()) {
        add(package.Pid, [package] { GrantTimePackage(package); });
    }
    const TimePackage cheerUp = PlayerInfo::GetCheerUpPackageInfo();
    add(cheerUp.Pid, [cheerUp] { GrantCheerUpPackage(cheerUp); });
    add(ConstantData::INAPP_PID_GOLDPASS, GrantGoldPass);
    for (const SafeboxData& box : player.GetAllSafeboxData()) add(box.Pid, [box] { GrantSafebox(box); });

    // Comes last: the id list is moved away here, and the callbacks must be in place before the
    // store can report a purchase.
    World::Current().Service<Store>().Initialize(std::move(products), std::make_unique<InappListener>());
}

void InappListener::OnPurchaseSuccess(const Product& product) {
    GameManager& game = GameManager::Instance();
    const auto grant = game.purchaseCallback.find(product.id);
    if (grant == game.purchaseCallback.end())
        return LogError("purchase of an unknown product '{}'", product.id);
    // The goods are granted first; revenue is reported only afterwards, and only for an id that
    // has a grant.
    grant->second();
    game.AdjustRevenueEvent(AttributionToken(Milestone::Purchase), product.localizedPrice,
                            product.isoCurrencyCode, product.transactionId);
}

void InappListener::OnPurchaseFailed(const Product& /*product*/, int errorCode) {
    // Backing out gets an alert of its own, without a code; any other failure shows the store's
    // code to the player.
    if (errorCode == static_cast<int>(PurchaseError::Cancelled)) {
        PopupAlert::Show(PopupAlert::PopupType::PurchaseCancel);
    } else {
        PopupAlert::Show(PopupAlert::PopupType::PurchaseFailed, errorCode);
    }
}

}  // namespace gh
