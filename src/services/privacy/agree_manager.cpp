/*
 * Decides whether the terms must be shown, and keeps the agreed policy version, the check interval
 * and the time of the last check in the preferences. IsAgreeSceneView answers at once from the
 * stored values, while the policy file it may request arrives later in OnPolicyFile. The player
 * can agree before or after that, so m_cStatus records which came first. The terms scenes report
 * back through CdnDataSave or Disagree, which call the callbacks stored by LoadAgreeScene.
 */
#include "services/privacy/agree_manager.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "core/constants/constant_data.h"
#include "core/constants/deployment.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/net/http.h"
#include "platform/net/json_reading.h"
#include "platform/net/url.h"
#include "platform/service_settings.h"
#include "services/device/device_time.h"
#include "services/device/support_tools.h"

namespace gh {
namespace {

constexpr char kSaveTime[] = "KVD_AGREE_SAVETIME";
constexpr char kPolicyVersion[] = "KVD_POLICY_VER";
constexpr char kCheckDays[] = "KVD_CDN_CHKDAY";
constexpr char kPush[] = "KVD_AGREE_NOTIFICATION";
constexpr char kNightPush[] = "KVD_AGREE_NIGHT_NOTIFICATION";

constexpr int kBuiltInVersion = 20220101;
constexpr int kUsualCheckDays = 7;
constexpr int kDay = 24 * 60 * 60;

Preferences& Prefs() {
    return World::Current().Service<Preferences>();
}

// Zero means that no check has been recorded. Empty or unreadable text leaves the zero in place,
// and a negative number is raised to it.
std::int64_t SaveTime() {
    const std::string text = Prefs().GetString(kSaveTime);
    std::int64_t time = 0;
    std::from_chars(text.data(), text.data() + text.size(), time);
    return std::max<std::int64_t>(time, 0);
}

void StampSaveTime() {
    Prefs().SetString(kSaveTime, std::to_string(DeviceNow()));
}

void OpenPolicyPage(std::string_view setting) {
    const ServiceSettings& settings = ServiceSettings::Instance();
    World::Current().Service<Device>().OpenUrl(
        settings.Url(setting) + '?' +
        EncodeFields({{"game", ConstantData::APPLICATION_ID}, {"lang", "ko"}, {"os", "aos"}}));
}

}  // namespace

bool AgreeManager::IsAgreeSceneView() {
    if (!SupportTools::GetLanguageCode().starts_with("ko")) return false;

    m_cStatus = Status::AGR_STATUS_INIT;
    m_nSavedPolicyVer = Prefs().GetInt(kPolicyVersion);
    const int checkDays = Prefs().GetInt(kCheckDays);
    // Any one of the three being zero means there is no complete agreement. A save time alone is
    // not enough, because OnPolicyFile stamps it even while the terms are still waiting for an
    // answer.
    m_bAgreeView = SaveTime() == 0 || m_nSavedPolicyVer == 0 || checkDays == 0;
    // Whole days only: with an interval of 7, a check made 6 days and 23 hours ago is still recent
    // enough. When the terms must be shown, the file is requested regardless of age, so that
    // CdnDataSave can store its version.
    if (m_bAgreeView || (DeviceNow() - SaveTime()) / kDay >= checkDays) {
        World::Current().Service<Http>().Get(
            ServiceSettings::Instance().Url("policy.file"),
            WhileAlive(this, [this](const HttpResponse& response) { OnPolicyFile(response); }));
    }
    return m_bAgreeView;
}

void AgreeManager::OnPolicyFile(const HttpResponse& response) {
    const nlohmann::json policy = ParseUntrustedJson(response.body);
    // Returns without stamping the time, so a failed check is due again at the next start.
    if (!response.IsOk() || !policy.is_object()) return;
    m_nJsonPolicyVer = JsonInt(policy, "version").value_or(0);
    m_nJsonCdnChkDay = JsonInt(policy, "chkday").value_or(kUsualCheckDays);

    // If the player agreed before the file came, the status is already AGR_STATUS_SAVE. The stored
    // version and interval are then left alone, and only the time is renewed.
    if (m_cStatus == Status::AGR_STATUS_INIT) {
        m_cStatus = Status::AGR_STATUS_RECV;
        if (!m_bAgreeView && m_nJsonPolicyVer == m_nSavedPolicyVer) {
            if (m_nJsonCdnChkDay != 0) Prefs().SetInt(kCheckDays, m_nJsonCdnChkDay);
        } else if (!m_bAgreeView) {
            // Clearing the stored version is what makes the next IsAgreeSceneView return true; the
            // current run goes on undisturbed.
            Prefs().SetInt(kPolicyVersion, 0);
        }
    }
    StampSaveTime();
}

void AgreeManager::CdnDataSave() {
    // A stored zero means "ask again", so a file with one would bring the terms back for ever.
    if (m_cStatus == Status::AGR_STATUS_RECV && m_nJsonPolicyVer != 0 && m_nJsonCdnChkDay != 0) {
        Prefs().SetInt(kPolicyVersion, m_nJsonPolicyVer);
        Prefs().SetInt(kCheckDays, m_nJsonCdnChkDay);
    } else {
        // Without a usable file the agreement is stored under the built-in version. A later check
        // that finds another version in the file will clear it and bring the terms back. In the
        // branch above, OnPolicyFile has already stamped the time.
        StampSaveTime();
        Prefs().SetInt(kPolicyVersion, kBuiltInVersion);
        Prefs().SetInt(kCheckDays, kUsualCheckDays);
        m_cStatus = Status::AGR_STATUS_SAVE;
    }
    // Called last, so that the agreement is already stored when the callback runs.
    if (agreeCallback) agreeCallback();
}

void AgreeManager::Disagree() const {
    if (disagreeCallback) disagreeCallback();
}

void AgreeManager::LoadAgreeScene(std::function<void()> agree, std::function<void()> disagree,
                                  bool notification, std::string titleName) {
    // Stored before the scene is loaded, because its answer comes back through them. They replace
    // those of an earlier call.
    agreeCallback = std::move(agree);
    disagreeCallback = std::move(disagree);
    TitleName = std::move(titleName);
    World::Current().LoadScene(notification ? "AgreeNotificationScene" : ConstantData::SCENE_AGREE);
}

bool AgreeManager::IsNotification() {
    // Only a stored 1 counts as consent.
    return Prefs().GetInt(kPush) == 1;
}

void AgreeManager::SetIsNotification(bool value) {
    Prefs().SetInt(kPush, value);
}

bool AgreeManager::IsNightTimeNotification() {
    return Prefs().GetInt(kNightPush) == 1;
}

void AgreeManager::SetIsNightTimeNotification(bool value) {
    Prefs().SetInt(kNightPush, value);
}

void AgreeManager::clickServicePolicy() {
    OpenPolicyPage("policy.terms");
}

void AgreeManager::clickPersonalPolicy() {
    OpenPolicyPage("policy.personal");
}

}  // namespace gh
