#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/faults.h"

// The desktop form of each interface. Only InstallPlatform makes them.
namespace gh {

class AdNetwork;
class AssetPacks;
class Backend;
class Consent;
class Device;
class GamesService;
class Notifications;
class PushMessaging;
class Store;
class World;
struct PlatformOptions;

std::unique_ptr<Device> MakeDesktopDevice(const PlatformOptions& options);
std::unique_ptr<GamesService> MakeLocalGamesService(std::string account);
std::unique_ptr<Backend> MakeHttpBackend();
std::unique_ptr<AssetPacks> MakeHttpAssetPacks(std::filesystem::path cacheFolder);
std::unique_ptr<Store> MakeSandboxStore();
std::unique_ptr<AdNetwork> MakeHouseAds();
std::unique_ptr<Consent> MakeConsentForm(bool isGrantedAtOnce);
std::unique_ptr<Notifications> MakeDesktopNotifications(bool isGrantedAtOnce);
std::unique_ptr<PushMessaging> MakeLocalPushMessaging();
// Analytics, Attribution and AppEvents, which share one file.
void ProvideEventLog(World& world, const std::filesystem::path& file);

// Runs `answer` in the next "answers" step with the service's fault, unless that fault is silence.
void AnswerLater(Outside service, std::function<void(Fault)> answer);
// The random token kept under that preference, made at first use.
std::string InstallationToken(const std::string& preference);

}  // namespace gh
