#include "services/downloads/play_asset_delivery_manager.h"

#include "platform/outside/asset_packs.h"

namespace gh {

void PlayAssetDeliveryManager::DownloadAssetBundle(std::vector<std::string> assetBundleName,
                                                   OnAssetBundleDownloaded success,
                                                   OnAssetBundleDownloadFailed fail) {
    if (!fail) fail = [](const std::string&) {};
    if (_isDownloading) return fail({});
    StartRoutine(Download(std::move(assetBundleName), std::move(success), std::move(fail)));
}

Routine PlayAssetDeliveryManager::Download(std::vector<std::string> names, OnAssetBundleDownloaded success,
                                           OnAssetBundleDownloadFailed fail) {
    using Status = AssetPacks::Request::Status;
    auto& packs = World::Current().Service<AssetPacks>();

    _isDownloading = true;
    for (const std::string& name : names) {
        const auto request = packs.Retrieve(name);
        // A download that moves from Wi-Fi onto cellular data waits again, and the player is asked again.
        for (;;) {
            co_await Until([&] { return request->status != Status::Fetching; });
            if (request->status == Status::Done) break;
            packs.ShowCellularDataConfirmation([name, fail](bool isAccepted) {
                if (!isAccepted) fail(name);
            });
            co_await Until([&] { return request->status != Status::WaitingForWifi; });
            co_await NextFrame{};
        }
        // Guarded, or a callback that throws would leave every later list refused.
        CallGuarded([&] { request->bundle ? success(name, request->bundle) : fail(name); });
    }
    _isDownloading = false;
}

}  // namespace gh
