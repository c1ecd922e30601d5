/*
 * Brings the game to a profile, scene or popup without playing up to it. Scene and popup names are
 * checked against the templates before any waiting, so a wrong one fails at once. Then frames are
 * run until the profile is loaded and, for popups and the two scenes that need them, the missing
 * bundles are fetched; only after that are the game's own managers called.
 */
#include <nlohmann/json.hpp>

#include "app/startup/screen_title.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/save/save_document.h"
#include "core/ui/screens/ui_manager.h"
#include "engine/template/template.h"
#include "services/downloads/asset_bundle_manager.h"
#include "services/downloads/play_asset_delivery_manager.h"
#include "tools/driver/driver.h"

namespace gh {

void Driver::UntilProfileIsLoaded() {
    StepUntil([] { return GameManager::Instance().IsInitializeApplication; }, "start-up");
}

void Driver::PatchProfile(std::string_view json) {
    UntilProfileIsLoaded();
    PlayerInfo& player = PlayerInfo::Instance();
    // Starts from the current save, so members that are not given keep their values. The update
    // works on the top level alone: a nested object in the given text replaces the old one whole.
    auto document = nlohmann::ordered_json::parse(WriteSaveDocument(player.Saved()));
    document.update(nlohmann::ordered_json::parse(json));
    // An older save_version is refused before JsonParse is tried, and SaveChange is reached only
    // when both tests pass.
    if (document["save_version"] < player.saveVersion() || !player.JsonParse(document.dump())) {
        throw std::runtime_error("the profile refused those members");
    }
    player.SaveChange();
}

// The title does this for a player, whose room cannot change behind the game's back.
void Driver::FetchMissingBundles() {
    PlayAssetDeliveryManager& delivery = PlayAssetDeliveryManager::Instance();
    const auto isIdle = [&] { return !delivery.IsDownloading(); };
    // A download may be under way already. Waiting for it before asking what is missing avoids
    // fetching the same bundles twice.
    StepUntil(isIdle, "end of the download");
    if (MissingBundles().empty()) return;
    delivery.DownloadAssetBundle(
        MissingBundles(),
        [](const std::string& name, const Bundle& bundle) {
            AssetBundleManager::Instance().AddAssetBundle(name, bundle);
        },
        [](const std::string& name) { LogError("the bundle {} cannot be fetched", name); });
    StepUntil(isIdle, "end of the download");
}

void Driver::ChangeScene(const std::string& name) {
    if (!Template::Find("Scenes/" + name)) throw std::runtime_error("there is no scene " + name);
    UntilProfileIsLoaded();
    if (name == "MainScene" || name == "PlayScene") {
        // The logo signs in and asks for consent, and the title starts the adverts in its first frame.
        StepUntil([&] { return GetWorld().SceneName() != "LogoScene"; }, "end of the logo");
        if (GetWorld().SceneName() == "TitleScene") Step();
        FetchMissingBundles();
    }
    UIManager::Instance().ChangeScene(name);
    // One frame to load it, and one in which it sets itself up.
    Step(2);
}

void Driver::ShowPopup(const std::string& name, int extra1, int extra2) {
    if (!Template::Find("UI/Popup/" + name)) throw std::runtime_error("there is no popup " + name);
    UntilProfileIsLoaded();
    FetchMissingBundles();
    // Asked after the waits, because the frames they run can bring another scene.
    if (!GetWorld().FindNode("UIPopup")) throw std::runtime_error("this scene shows no popups");
    UIManager::Instance().ShowPopup(name, true, extra1, extra2);
}

}  // namespace gh
