/*
 * Connects the interfaces that core asks for to the managers of this folder. InstallServices hands
 * the world one small adapter for each interface, and a call on an adapter is passed on to the
 * manager behind it. The adapters have no fields: they reach their manager anew at each call, so
 * installing them does not touch the managers.
 */
#include "services/services.h"

#include "core/game/neighbours.h"
#include "services/account/playfab_manager.h"
#include "services/downloads/asset_bundle_manager.h"
#include "services/promotion/more_manager.h"
#include "services/time_manager.h"

namespace gh {
namespace {

class TimeService final : public ServerClock {
public:
    bool IsConnected() const override { return TimeManager::Instance().IsConnected(); }
};

class BackendStorage final : public CloudStorage {
public:
    bool IsSignedIn() const override { return PlayFabManager::Instance().isSignin; }
    void UpdateUserData(CloudRecords records, std::function<void(bool)> done) override {
        // An empty callback must not reach the lambdas below, where calling it would throw
        // std::bad_function_call.
        if (!done) return PlayFabManager::Instance().UpdateUserData(records);
        PlayFabManager::Instance().UpdateUserData(
            records, [done] { done(true); }, [done](const BackendError&) { done(false); });
    }
};

class LoadedBundles final : public BundleSprites {
public:
    Sprite GetSprite(std::string_view bundleName, std::string_view spriteName) override {
        return AssetBundleManager::Instance().GetSprite(bundleName, spriteName);
    }
};

class Promotion final : public PromotionPages {
public:
    void OpenMoregameUrl(const std::string& packageName) override {
        MoreManager::OpenMoregameUrl(packageName);
    }
    void OpenMoregameDeveloperPage() override { MoreManager::OpenMoregameDeveloperPage(); }
    bool IsMoreViewOk() override { return MoreManager::Instance().IsMoreViewOk(); }
    bool LoadMoreGameScene(std::function<void()> onClose) override {
        return MoreManager::Instance().LoadMoreGameScene(std::move(onClose));
    }
};

}  // namespace

void InstallServices(World& world) {
    // Each adapter is registered under its interface's type, and its ownership passes to the
    // world.
    world.Provide<ServerClock>(std::make_unique<TimeService>());
    world.Provide<CloudStorage>(std::make_unique<BackendStorage>());
    world.Provide<BundleSprites>(std::make_unique<LoadedBundles>());
    world.Provide<PromotionPages>(std::make_unique<Promotion>());
}

}  // namespace gh
