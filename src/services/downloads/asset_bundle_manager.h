#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/objects/manager.h"
#include "engine/resources/sprites/bundle.h"

namespace gh {

// The loaded bundles: "image" and at most one other. A sprite taken from one outlives its unloading.
class AssetBundleManager final : public Manager<AssetBundleManager> {
public:
    bool IsLoadAssetBundle(std::string_view bundleName) const { return _assetBundles.contains(bundleName); }
    // Unless it is loaded already, unloads every bundle but "image".
    void AddAssetBundle(const std::string& bundleName, const Bundle& bundle);

    // None when the bundle is not loaded or has no such thing.
    SpriteAtlas GetAtlas(std::string_view bundleName, std::string_view atlasName) const;
    Sprite GetSprite(std::string_view bundleName, std::string_view filename) const;

private:
    void OnCreated() override { KeepAsOnlyInstance(); }
    const Bundle* Loaded(std::string_view bundleName) const;

    std::map<std::string, Bundle, std::less<>> _assetBundles;
};

}  // namespace gh
