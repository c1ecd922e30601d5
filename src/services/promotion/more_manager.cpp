/*
 * Downloads a promotion in stages: a main list gives this application's own list address, that
 * list gives the pictures, and only when each picture has been answered for are the icons and
 * artwork published. A failure at any stage ends the routine quietly, leaving m_bDownloadDone
 * false and the callback uncalled. The view checks rest on that flag, so the scene cannot be
 * opened through LoadMoreGameScene on half a download.
 */
#include "services/promotion/more_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/net/json_reading.h"
#include "platform/net/url.h"
#include "platform/service_settings.h"
#include "services/device/support_tools.h"
#include "services/fetch.h"
#include "services/promotion/picture_cache.h"

namespace gh {
namespace {

using nlohmann::json;

constexpr char kScene[] = "MoreScene";
constexpr char kOpenedBefore[] = "KVD_FIRST_OPEN";
// Despite its name, 1 shows the scene and 0 ignores it.
constexpr char kShowsUnasked[] = "KVD_AUTO_IGNORE";
constexpr std::size_t kFewestApps = 12;

// `list` stays null, with the reason logged, unless an object with something in it arrives.
Routine FetchList(std::string url, json& list) {
    HttpResponse response;
    // The caller's `list` is held by reference across this wait, which works because Download
    // awaits the routine and keeps the variable in its own frame.
    co_await Fetch({.url = ServiceSettings::Instance().Resolve(url)}, response);
    if (!response.IsOk()) {
        LogInfo("connection error : {}", response.error);
    } else if (json parsed = ParseUntrustedJson(response.body); parsed.is_object() && !parsed.empty()) {
        list = std::move(parsed);
    } else {
        LogError("json parse failed");
    }
}

}  // namespace

void MoreManager::Init(const std::string& packageName, std::function<void()> onInitComplete) {
    // Once the pictures are in, a further Init fetches nothing and leaves the first-call draw as
    // it is.
    if (m_bDownloadDone) {
        if (onInitComplete) onInitComplete();
        return;
    }
    m_pOnInitComplete = std::move(onInitComplete);
    auto& preferences = World::Current().Service<Preferences>();
    // Read before the 1 is written, or no start would ever count as the first.
    m_bFirst = preferences.GetInt(kOpenedBefore) == 0;
    preferences.SetInt(kOpenedBefore, 1);
    m_bFirstIconCall = true;

    const Vec2 screen = World::Current().ScreenSize();
    // A download still under way is dropped for the new one. LoadPictures fills the members
    // without a wait in between, so a stopped routine leaves no partial icons behind.
    StopAllRoutines();
    // A square screen counts as portrait.
    StartRoutine(Download({packageName, SupportTools::GetNationalCode(), screen.x <= screen.y}));
}

Routine MoreManager::Download(PromotionList::Viewer viewer) {
    json mainList;
    co_await FetchList(ServiceSettings::Instance().Get("promotion"), mainList);
    if (mainList.is_null()) co_return;

    const auto address = JsonText(JsonMember(JsonMember(mainList, "CATEGORYS"), "APPS"), viewer.packageId);
    if (!address) {
        gh::LogError("package name {} not contains", viewer.packageId);
    } else if (*address == "none") {
        LogInfo("setMoreJson_main is none");
    } else {
        json document;
        co_await FetchList(*address, document);
        const auto list = PromotionList::Read(document, viewer);
        // A list closed to this application and one with 11 games end the same way, without a log
        // line.
        if (list && list->apps.size() >= kFewestApps) co_await LoadPictures(*list);
    }
}

Routine MoreManager::LoadPictures(PromotionList list) {
    // Artwork first, icons after: the pictures are handed out below by this order alone. With 12
    // games there are 18 addresses, of which 0 to 5 are artwork and 6 to 17 icons.
    std::vector<std::string> urls(list.artUrls.begin(), list.artUrls.end());
    for (const PromotionList::App& app : list.apps) urls.push_back(app.iconUrl);
    PictureCache::KeepOnly(urls);

    std::vector<Sprite> pictures;
    for (const std::string& url : urls) {
        std::optional<Sprite> picture;
        if (!url.empty()) co_await PictureCache::Load(url, picture);
        // Only a picture that could not be had, or has no address, stops the whole set. A damaged
        // one arrives as an empty sprite and keeps its place in the order.
        if (!picture) co_return;
        pictures.push_back(*picture);
    }

    auto picture = pictures.begin();
    for (Sprite& art : _artwork) art = *picture++;
    const std::vector<std::string> installed = World::Current().Service<Device>().InstalledApplications();
    for (const PromotionList::App& app : list.apps) {
        // An id without this fragment is never marked as installed, even if the device reports it.
        const bool isInstalled = app.packageId.find(".quenlor.") != std::string::npos &&
                                 std::ranges::count(installed, app.packageId) > 0;
        m_IconinfoVector.push_back({app.packageId, *picture++, isInstalled});
    }
    m_nViewRate = list.rate;
    m_bDownloadDone = true;
    if (m_pOnInitComplete) m_pOnInitComplete();
}

bool MoreManager::IsMoreViewOk() {
    // The draw is used up even while the download is still running. At a rate of 10, the numbers 0
    // to 9 pass.
    const bool isFirstCall = std::exchange(m_bFirstIconCall, false);
    return m_bDownloadDone && (!isFirstCall || RandomRange(0, 100) < m_nViewRate);
}

bool MoreManager::CheckMoreGame() {
    // Comes first so that the draw happens here; a LoadMoreGameScene after a yes is then no longer
    // the first call and opens without a second draw.
    return IsMoreViewOk() && World::Current().Service<Preferences>().GetInt(kShowsUnasked, 1) != 0 &&
           !m_bFirst;
}

bool MoreManager::LoadMoreGameScene(std::function<void()> onClose, LoadSceneMode mode) {
    if (!IsMoreViewOk()) return false;
    m_pOnClose = std::move(onClose);
    World& world = World::Current();
    mode == LoadSceneMode::Single ? world.LoadScene(kScene) : world.LoadSceneAdditively(kScene);
    return true;
}

void MoreManager::Close() {
    if (m_pOnClose) m_pOnClose();
    if (!m_strReturnSceneName.empty()) World::Current().LoadScene(m_strReturnSceneName);
}

void MoreManager::OpenMoregameUrl(const std::string& packageName) {
    // The id comes from a downloaded list, so it is escaped to keep it from adding parameters to
    // the address.
    World::Current().Service<Device>().OpenUrl("market://details?id=" + EscapeUriData(packageName));
}

void MoreManager::OpenMoregameDeveloperPage() {
    World::Current().Service<Device>().OpenUrl(ServiceSettings::Instance().Url("pages.developer"));
}

}  // namespace gh
