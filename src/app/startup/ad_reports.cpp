/*
 * Connects the ad manager's events to the log, the attribution service and the player's counters.
 * StartAdsAndReports runs its body once, then CountInterstitial answers each opened interstitial
 * and ReportPayment each paid banner or interstitial. The handlers look up the player and the
 * services afresh at every event.
 */
#include "app/startup/ad_reports.h"

#include "core/constants/deployment.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "engine/base/numbers.h"
#include "platform/outside/consent.h"
#include "platform/outside/notifications.h"
#include "services/admob_manager.h"

namespace gh {
namespace {

void CountInterstitial() {
    PlayerInfo& player = PlayerInfo::Instance();
    // The sum is made in 64 bits and then saturated, so a full counter cannot overflow.
    player.SetInterstitialAdCount(Saturate(std::int64_t{player.InterstitialAdCount()} + 1));
    constexpr std::pair<int, Milestone> kMilestones[] = {{10, Milestone::Interstitial10},
                                                         {20, Milestone::Interstitial20}};
    for (const auto& [every, milestone] : kMilestones) {
        // Milestones recur: a count of 20 divides by both 10 and 20 and sends both events, while
        // 30 sends AD_Inter_10 again.
        if (player.InterstitialAdCount() % every != 0) continue;
        const std::string event = fmt::format("AD_Inter_{}", every);
        GameManager::Instance().LogEvent(event);
        World::Current().Service<AppEvents>().LogAppEvent(event);
        GameManager::Instance().AdjustLogEvent(AttributionToken(milestone));
    }
}

void ReportPayment(const AdValue& value, const std::string& unitId, const std::string& network) {
    GameManager::Instance().LogEvent("paid_ad_impression", {{"currency", value.currencyCode},
                                                            {"valuemicros", value.micros},
                                                            {"precision", value.precision},
                                                            {"adunitid", unitId},
                                                            {"network", network}});
    // In micros, not in whole units: the receiver is set up for that.
    World::Current().Service<Attribution>().TrackAdRevenue("admob_sdk", static_cast<double>(value.micros),
                                                           value.currencyCode);
}

}  // namespace

void StartAdsAndReports() {
    // The flag is set and its old value read in one step, so a later visit to the title adds no
    // handler twice.
    if (std::exchange(GameManager::Instance().IsAdmobInitialize, true)) return;
    World& world = World::Current();
    world.Service<PushMessaging>().Subscribe(
        [](const std::string& token) { World::Current().Service<Attribution>().SetDeviceToken(token); });

    AdmobManager& ads = AdmobManager::Instance();
    // Without consent the ads are not started, but the handlers below are added all the same.
    if (world.Service<Consent>().CanRequestAds()) ads.InitAdmob(true);
    const AdmobSettings units = AdmobSettings::Of("Android");
    ads.OnInterAdFullScreenContentOpened.Add(&ads, CountInterstitial);
    // The units are copied into the handler because the local is gone by the time an ad pays.
    ads.OnBannerAdPaid.Add(&ads, [&ads, units](const AdValue& value) {
        ReportPayment(value, units.BannerUnitId, ads.BannerAdapterName());
    });
    ads.OnInterAdPaid.Add(&ads, [&ads, units](const AdValue& value) {
        ReportPayment(value, units.InterstitialUnitId, ads.InterstitialAdapterName());
    });
}

}  // namespace gh
