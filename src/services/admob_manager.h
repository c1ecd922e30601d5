#pragma once

#include <memory>
#include <string>

#include "core/objects/manager.h"
#include "platform/outside/ad_network.h"

namespace gh {

// One block of "AdmobSettings" in the service settings. An empty unit id turns that advert off.
struct AdmobSettings {
    // "Android" or "GPG".
    static AdmobSettings Of(const std::string& block);

    std::string BannerUnitId;
    AdPosition BannerPosition = AdPosition::Bottom;
    std::string MediumUnitId;
    AdPosition MediumPosition = AdPosition::Center;
    std::string InterstitialUnitId;
    std::string RewardUnitId;
};

// Keeps a hidden banner and medium rectangle, an interstitial and a rewarded advert loaded.
class AdmobManager final : public Manager<AdmobManager> {
public:
    void InitAdmob(bool IDFA);
    void BannerView(bool isVisible);
    // False, and starts to load one, when none is ready.
    bool ShowInterstitial();

    // The mediation adapters that served the current banner and the interstitial last shown; empty for none.
    std::string BannerAdapterName() const { return _bannerView ? _bannerView->AdapterName() : ""; }
    std::string InterstitialAdapterName() const { return _shownView ? _shownView->AdapterName() : ""; }

    using Failure = Signal<const std::string&>;
    using Payment = Signal<const AdValue&>;

    Signal<> OnInitialize;
    Signal<> OnBannerAdLoaded, OnBannerAdFullScreenContentOpened, OnBannerAdFullScreenContentClosed;
    Signal<> OnMediumAdLoaded, OnMediumAdFullScreenContentOpened, OnMediumAdFullScreenContentClosed;
    Signal<> OnInterAdLoaded, OnInterAdFullScreenContentOpened, OnInterAdFullScreenContentClosed;
    Signal<> OnRewardAdLoaded, OnRewardAdFullScreenContentOpened, OnRewardAdFullScreenContentClosed;
    Signal<> OnInterAdImpressionRecorded, OnRewardAdImpressionRecorded, OnRewardAdUserEarnedReward;
    Failure OnBannerAdLoadFailed, OnMediumAdLoadFailed, OnInterAdLoadFailed, OnRewardAdLoadFailed;
    Failure OnInterAdFullScreenContentFailed, OnRewardAdFullScreenContentFailed;
    Payment OnBannerAdPaid, OnMediumAdPaid, OnInterAdPaid, OnRewardAdPaid;

private:
    void OnCreated() override { KeepAsOnlyInstance(); }
    void CreateBanner();
    void CreateMedium();
    void LoadInterstitial();
    void LoadRewarded();
    template <class... Args>
    void Relay(Signal<Args...>& from, Signal<Args...>& to);

    AdmobSettings _settings;
    std::unique_ptr<AdView> _bannerView;
    std::unique_ptr<AdView> _mediumView;
    std::unique_ptr<FullScreenAd> _fullView;
    // Kept apart, so that loading the next does not take it off the screen.
    std::unique_ptr<FullScreenAd> _shownView;
    std::unique_ptr<FullScreenAd> _rewardView;
};

}  // namespace gh
