#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/objects/manager.h"
#include "engine/resources/sprites/bundle.h"

namespace gh {

class PlayAssetDeliveryManager final : public Manager<PlayAssetDeliveryManager> {
public:
    using OnAssetBundleDownloaded = std::function<void(const std::string& bundleName, const Bundle& bundle)>;
    using OnAssetBundleDownloadFailed = std::function<void(const std::string& bundleName)>;

    // Fetches one after the other, and goes on after a failure. While another list runs, it only calls
    // `fail` with the empty name. A pack that the player keeps from cellular data fails, but is still waited
    // for.
    void DownloadAssetBundle(std::vector<std::string> assetBundleName, OnAssetBundleDownloaded success,
                             OnAssetBundleDownloadFailed fail);
    bool IsDownloading() const { return _isDownloading; }

private:
    void OnCreated() override { KeepAsOnlyInstance(); }
    Routine Download(std::vector<std::string> names, OnAssetBundleDownloaded success,
                     OnAssetBundleDownloadFailed fail);

    bool _isDownloading = false;
};

}  // namespace gh
