#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/signal.h"

namespace gh {

enum class AdSize { Banner, MediumRectangle };
enum class AdPosition { Top, Center, Bottom };
enum class AdFormat { Interstitial, Rewarded };

struct AdValue {
    std::string currencyCode;
    std::int64_t micros = 0;
    int precision = 0;
};

struct AdAdapterStatus {
    std::string name;
    std::string description;
    int latencyMs = 0;
    bool isReady = false;
};

// Destroying an advert takes it off the screen.
class Ad : public Object {
public:
    // The class name of the mediation adapter that served it; empty until one has.
    virtual std::string AdapterName() const = 0;

    Signal<> OnOpened;
    Signal<> OnClosed;
    Signal<const AdValue&> OnPaid;
};

class AdView : public Ad {
public:
    virtual void Load() = 0;
    virtual void SetVisible(bool isVisible) = 0;

    Signal<> OnLoaded;
    Signal<const std::string&> OnLoadFailed;
};

// Good for one showing.
class FullScreenAd : public Ad {
public:
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;

    Signal<> OnImpression;
    Signal<> OnRewardEarned;
    Signal<const std::string&> OnShowFailed;
};

// Every event and callback comes in a later frame than the call that caused it.
class AdNetwork {
public:
    // The advert, or none and the reason.
    using OnLoad = std::function<void(std::unique_ptr<FullScreenAd> ad, const std::string& error)>;

    virtual ~AdNetwork() = default;
    virtual void Initialize(std::function<void(const std::vector<AdAdapterStatus>&)> onReady) = 0;
    virtual std::unique_ptr<AdView> CreateView(const std::string& unitId, AdSize size,
                                               AdPosition position) = 0;
    virtual void Load(const std::string& unitId, AdFormat format, OnLoad onLoad) = 0;
};

}  // namespace gh
