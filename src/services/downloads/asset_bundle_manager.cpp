/*
 * Keeps loaded bundles by name and looks up atlases and sprites in them, returning an empty one
 * when the bundle is missing.
 */
#include "services/downloads/asset_bundle_manager.h"

#include "core/constants/constant_data.h"

namespace gh {

void AssetBundleManager::AddAssetBundle(const std::string& bundleName, const Bundle& bundle) {
    // A bundle that is already loaded is not replaced, and nothing is unloaded.
    if (IsLoadAssetBundle(bundleName)) return;
    // With "image" and "a" loaded, adding "b" leaves "image" and "b".
    std::erase_if(_assetBundles,
                  [](const auto& entry) { return entry.first != ConstantData::BUNDLE_NAME_IMAGE; });
    _assetBundles.emplace(bundleName, bundle);
}

SpriteAtlas AssetBundleManager::GetAtlas(std::string_view bundleName, std::string_view atlasName) const {
    const Bundle* bundle = Loaded(bundleName);
    return bundle ? bundle->GetAtlas(atlasName) : SpriteAtlas();
}

Sprite AssetBundleManager::GetSprite(std::string_view bundleName, std::string_view filename) const {
    const Bundle* bundle = Loaded(bundleName);
    return bundle ? bundle->GetSprite(filename) : Sprite();
}

// Logs a missing name. The pointer holds only until AddAssetBundle unloads that bundle.
const Bundle* AssetBundleManager::Loaded(std::string_view bundleName) const {
    const auto found = _assetBundles.find(bundleName);
    if (found != _assetBundles.end()) return &found->second;
    LogError("[{}] Bundle is null", bundleName);
    return nullptr;
}

}  // namespace gh
