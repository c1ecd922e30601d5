/*
 * Fetches the missing art while a gauge fills, then chooses the scene that follows the title.
 * TitleRoutine repeats DownloadRoutine until MissingBundles is empty, waits out popups and a
 * required update, and changes the scene. DownloadRoutine starts Download and watches _hasFailed,
 * which the failure callback sets, while each arrival is registered with AssetBundleManager, where
 * MissingBundles looks.
 */
#include "app/startup/screen_title.h"

#include "app/startup/ad_reports.h"
#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/ui/dialogs/popup_alert.h"
#include "core/ui/screens/ui_manager.h"
#include "engine/draw/drawables/image.h"
#include "engine/template/declaration.h"
#include "home/house/housing_manager.h"
#include "services/downloads/asset_bundle_manager.h"
#include "services/downloads/play_asset_delivery_manager.h"

namespace gh {
namespace {

Until NoPopupIsOpen() {
    return Until([] { return !UIManager::Instance().IsEnabledPopup(); });
}

}  // namespace

// "image" comes first, because adding it unloads any room.
std::vector<std::string> MissingBundles() {
    // The room is read anew at each call, so the list follows a change of profile.
    std::vector<std::string> names{"image",
                                   HousingManager::BundleName(HousingManager::Instance().CurrentRoomId())};
    std::erase_if(names,
                  [](const auto& name) { return AssetBundleManager::Instance().IsLoadAssetBundle(name); });
    return names;
}

void ScreenTitle::Declare(Declaration<ScreenTitle>& d) {
    d.Field("_gage", &ScreenTitle::_gage);
}
GH_COMPONENT(ScreenTitle);

void ScreenTitle::OnStarted() {
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    game.IsTitleLoadFinish = false;
    // The flag belongs to the profile, so the event is logged on its first title and not at each
    // start.
    if (!player.TitleLoading()) {
        player.SetTitleLoading(true);
        game.LogEvent("TitleLoading", {{"TitleLoading", "1"}});
    }
    if (game.IsAccountRedrawal) UIManager::Instance().ShowPopup(UIScreens::POPUP_ACCOUNT_RESTORE, true);
    StartAdsAndReports();
    StartRoutine(TitleRoutine());
}

Routine ScreenTitle::TitleRoutine() {
    GameManager& game = GameManager::Instance();
    // A sign-in that ends meanwhile can bring a profile that lives in another room.
    do {
        co_await DownloadRoutine();
        co_await NoPopupIsOpen();
        // What is missing is checked after this wait, so a profile that arrives during the popup
        // or this second still gets its room.
        co_await Seconds(1);
    } while (!MissingBundles().empty());

    if (game.IsForceUpdateRequire) PopupAlert::Show(PopupAlert::PopupType::ForceUpdate, 0, /*isSwap=*/true);
    // The title stays up for as long as the update is required.
    co_await Until([&game] { return !game.IsForceUpdateRequire; });

    const PlayerInfo& player = PlayerInfo::Instance();
    // Both must hold: a profile with LastTutorial at -1 but InGameStageNum at 3 is not new, and
    // goes to MainScene unless the settings switch that scene off.
    const bool isNewPlayer = player.LastTutorial() == -1 && player.InGameStageNum() == 0;
    const bool playsAtOnce = isNewPlayer || !game.LevelDesignSettings().IsUseMainScene();
    UIManager::Instance().ChangeScene(playsAtOnce ? "PlayScene" : "MainScene");
}

Routine ScreenTitle::DownloadRoutine() {
    const PlayAssetDeliveryManager& delivery = PlayAssetDeliveryManager::Instance();
    while (!MissingBundles().empty()) {
        _hasFailed = false;
        // A download that is under way already is waited for, not started a second time.
        if (!delivery.IsDownloading()) Download(MissingBundles());
        co_await Until([&] { return _hasFailed || !delivery.IsDownloading(); });
        // Goes back to the loop's check instead of leaving, because the download that ended may
        // not have brought every bundle that is needed now.
        if (!_hasFailed) continue;
        PopupAlert::Show(PopupAlert::PopupType::DownloadFail, 0, /*isSwap=*/true);
        co_await NoPopupIsOpen();
    }
    // Fills the gauge also when nothing was missing and Download never ran.
    _gage->fillAmount = 1;
}

void ScreenTitle::Download(std::vector<std::string> names) {
    // The count lives in the callback, so a retry starts from 0 against the names still missing.
    // With two bundles the gauge goes to 0.5 and then 1. The size is read here because names is
    // moved from below.
    const auto arrived = [this, maxCount = names.size(), loadCount = 0.0f](const std::string& name,
                                                                           const Bundle& bundle) mutable {
        AssetBundleManager::Instance().AddAssetBundle(name, bundle);
        _gage->fillAmount = ++loadCount / static_cast<float>(maxCount);
    };
    const auto failed = [this](const std::string& name) {
        LogInfo("AssetBundle load failed : {}", name);
        _hasFailed = true;
    };
    // Both callbacks write to this component's members, and a download can outlast the title
    // scene, so they are tied to its life.
    PlayAssetDeliveryManager::Instance().DownloadAssetBundle(std::move(names), WhileAlive(this, arrived),
                                                             WhileAlive(this, failed));
}

}  // namespace gh
