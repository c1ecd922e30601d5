/*
 * Reads the advert unit ids for the platform, starts the ad network, then creates the banner and
 * medium views and loads the two full-screen adverts. Network events pass through Relay into the
 * manager's own signals, so listeners stay connected while the adverts behind them are replaced. A
 * full-screen advert is dropped and loaded again after it closes. InitAdmob must come first, since
 * each create or load step returns at once while its unit id in _settings is empty.
 */
#include "services/admob_manager.h"

#include "platform/service_settings.h"
#include "services/device/support_tools.h"

namespace gh {
namespace {

AdNetwork& Network() {
    return World::Current().Service<AdNetwork>();
}

// Matches exact lower-case names. Anything else, an empty text or "Top" included, gives Bottom.
AdPosition PositionNamed(std::string_view name) {
    return name == "top" ? AdPosition::Top : name == "center" ? AdPosition::Center : AdPosition::Bottom;
}

// Hidden as soon as the load has been requested, so the banner stays off the screen until
// BannerView(true).
std::unique_ptr<AdView> LoadHidden(const std::string& unitId, AdSize size, AdPosition position) {
    std::unique_ptr<AdView> view = Network().CreateView(unitId, size, position);
    view->Load();
    view->SetVisible(false);
    return view;
}

}  // namespace

AdmobSettings AdmobSettings::Of(const std::string& block) {
    const auto get = [&](const char* name) {
        return ServiceSettings::Instance().Get("AdmobSettings." + block + '.' + name);
    };
    return {.BannerUnitId = get("BannerUnitId"),
            .BannerPosition = PositionNamed(get("BannerPosition")),
            .MediumUnitId = get("MediumUnitId"),
            .MediumPosition = PositionNamed(get("MediumPosition")),
            .InterstitialUnitId = get("InterstitialUnitId"),
            .RewardUnitId = get("RewardUnitId")};
}

// The handler keeps a reference to `to`, which must therefore outlive the connection. The callers
// here pass members of this manager, which is also named as the handler's owner.
template <class... Args>
void AdmobManager::Relay(Signal<Args...>& from, Signal<Args...>& to) {
    from.Add(this, [&to](Args... args) { to(args...); });
}

void AdmobManager::InitAdmob(bool) {
    if (!ServiceSettings::Instance().HasSection("AdmobSettings")) {
        return gh::LogError("AdmobSetting is null. create asset in Menu [Quenlor/Admob/AdmobSettings] ");
    }
    // Must be set before the network starts, because the steps in the callback below take their
    // unit ids and positions from it.
    _settings = AdmobSettings::Of(SupportTools::IsGPGPlatform() ? "GPG" : "Android");

    Network().Initialize(WhileAlive(this, [this](const std::vector<AdAdapterStatus>& adapters) {
        for (const AdAdapterStatus& adapter : adapters) {
            Log("{}: {}, {} ms, {}", adapter.name, adapter.description, adapter.latencyMs,
                adapter.isReady ? "ready" : "not ready");
        }
        // Adverts are requested only once the network has reported its adapters. OnInitialize
        // comes last, so its listeners find the banner already created, if it has a unit id,
        // though perhaps not yet loaded.
        CreateBanner();
        CreateMedium();
        LoadInterstitial();
        LoadRewarded();
        OnInitialize();
    }));
}

// A call made before the banner exists is dropped and not remembered: CreateBanner will still make
// it hidden.
void AdmobManager::BannerView(bool isVisible) {
    if (_bannerView) _bannerView->SetVisible(isVisible);
}

bool AdmobManager::ShowInterstitial() {
    if (!_fullView || !_fullView->CanShow()) {
        LoadInterstitial();
        return false;
    }
    // Moving the advert out leaves _fullView empty and releases the one shown before. When this
    // one closes, LoadInterstitial resets only _fullView, so the advert that is raising the signal
    // survives.
    _shownView = std::move(_fullView);
    _shownView->Show();
    return true;
}

void AdmobManager::CreateBanner() {
    if (_settings.BannerUnitId.empty()) return;
    _bannerView = LoadHidden(_settings.BannerUnitId, AdSize::Banner, _settings.BannerPosition);
    Relay(_bannerView->OnLoaded, OnBannerAdLoaded);
    Relay(_bannerView->OnLoadFailed, OnBannerAdLoadFailed);
    Relay(_bannerView->OnOpened, OnBannerAdFullScreenContentOpened);
    Relay(_bannerView->OnClosed, OnBannerAdFullScreenContentClosed);
    Relay(_bannerView->OnPaid, OnBannerAdPaid);
}

void AdmobManager::CreateMedium() {
    if (_settings.MediumUnitId.empty()) return;
    _mediumView = LoadHidden(_settings.MediumUnitId, AdSize::MediumRectangle, _settings.MediumPosition);
    Relay(_mediumView->OnLoaded, OnMediumAdLoaded);
    Relay(_mediumView->OnLoadFailed, OnMediumAdLoadFailed);
    Relay(_mediumView->OnOpened, OnMediumAdFullScreenContentOpened);
    Relay(_mediumView->OnClosed, OnMediumAdFullScreenContentClosed);
    Relay(_mediumView->OnPaid, OnMediumAdPaid);
}

// Empties the slot first, so ShowInterstitial returns false until the new advert arrives. A failed
// load is reported but not retried here; the next ShowInterstitial call starts another.
void AdmobManager::LoadInterstitial() {
    if (_settings.InterstitialUnitId.empty()) return;
    _fullView.reset();
    const auto onLoad = [this](std::unique_ptr<FullScreenAd> ad, const std::string& error) {
        if (!ad) {
            OnInterAdLoadFailed(error);
            return LogError("interstitial ad failed to load an ad with error : {}", error);
        }
        ad->OnClosed.Add(this, [this] { LoadInterstitial(); });
        Relay(ad->OnClosed, OnInterAdFullScreenContentClosed);
        Relay(ad->OnOpened, OnInterAdFullScreenContentOpened);
        Relay(ad->OnImpression, OnInterAdImpressionRecorded);
        Relay(ad->OnShowFailed, OnInterAdFullScreenContentFailed);
        Relay(ad->OnPaid, OnInterAdPaid);
        // Stored only after the handlers are attached and before OnInterAdLoaded, so a listener of
        // that signal can call ShowInterstitial straight away.
        _fullView = std::move(ad);
        OnInterAdLoaded();
    };
    Network().Load(_settings.InterstitialUnitId, AdFormat::Interstitial, WhileAlive(this, onLoad));
}

// Follows the same cycle as LoadInterstitial, with one more relay for the earned reward.
void AdmobManager::LoadRewarded() {
    if (_settings.RewardUnitId.empty()) return;
    _rewardView.reset();
    const auto onLoad = [this](std::unique_ptr<FullScreenAd> ad, const std::string& error) {
        if (!ad) {
            OnRewardAdLoadFailed(error);
            return LogError("Rewarded ad failed to load an ad with error : {}", error);
        }
        ad->OnClosed.Add(this, [this] { LoadRewarded(); });
        Relay(ad->OnClosed, OnRewardAdFullScreenContentClosed);
        Relay(ad->OnOpened, OnRewardAdFullScreenContentOpened);
        Relay(ad->OnImpression, OnRewardAdImpressionRecorded);
        Relay(ad->OnShowFailed, OnRewardAdFullScreenContentFailed);
        Relay(ad->OnPaid, OnRewardAdPaid);
        Relay(ad->OnRewardEarned, OnRewardAdUserEarnedReward);
        _rewardView = std::move(ad);
        OnRewardAdLoaded();
    };
    Network().Load(_settings.RewardUnitId, AdFormat::Rewarded, WhileAlive(this, onLoad));
}

}  // namespace gh
