/*
 * Turns times kept by the game into notifications scheduled with the platform. Losing focus
 * schedules the whole set from current data, and regaining it cancels everything, so reminders do
 * not pile up from one absence to the next. One-off reminders go through RemindAt, which converts
 * game time to device time, and SendNotificiation, which applies the player's settings. The two
 * daily ones are scheduled directly under fixed ids. Nothing is scheduled until Initialize has
 * finished.
 */
#include "services/device/mobile_notification_manager.h"

#include "core/game/game_manager.h"
#include "core/profile/player_info.h"
#include "core/texts/xml_localization.h"
#include "engine/base/numbers.h"
#include "platform/outside/notifications.h"
#include "services/account/playfab_manager.h"
#include "services/device/device_time.h"
#include "services/ranking/qel_playfab_manager.h"

namespace gh {
namespace {

constexpr char kIcon[] = "icon_0";
constexpr int kDay = 24 * 60 * 60;
constexpr int kNightBegins = 21;
constexpr int kNightEnds = 8;

Notifications& Platform() {
    return World::Current().Service<Notifications>();
}

// An hour that has already begun counts as passed. For hour 12, a call at 11:59 gives today's
// noon, and one at 12:30 gives tomorrow's.
std::int64_t NextLocalHour(int hour) {
    return LocalHour(LocalCalendar(DeviceNow()).tm_hour >= hour ? 1 : 0, hour);
}

void RemindDaily(int id, int hour, TEXT_TYPE text) {
    Platform().Schedule({.id = id,
                         .channel = MobileNotificationManager::DefaultChannelID,
                         .text = XmlLocalization::GetValue(text),
                         .smallIcon = kIcon,
                         .fireTime = NextLocalHour(hour),
                         .repeatSeconds = kDay});
}

}  // namespace

Routine MobileNotificationManager::Initialize() {
    if (_isInitialized) co_return;
    Platform().RegisterChannel({.id = DefaultChannelID,
                                .name = "Default Channel",
                                .description = "Generic notifications",
                                .isImportant = true,
                                .showsBadge = true,
                                .vibrates = true,
                                .isPublic = true});
    Platform().RequestPermission();
    // Any answer ends the wait. Until then _isInitialized stays false, so focus changes during the
    // request neither schedule nor cancel anything.
    co_await Until([] { return Platform().PermissionStatus() != Notifications::Permission::Pending; });
    // Clears what an earlier run left scheduled, since OnFocus could not do so before this point.
    Platform().CancelAll();
    _isInitialized = true;
}

void MobileNotificationManager::OnFocus(bool hasFocus) {
    if (!_isInitialized) return;
    if (hasFocus) return Platform().CancelAll();
    SendTimeNotification();
    AllBoostTimeNotification();
    AllContentNotification();
}

void MobileNotificationManager::SendNotificiation(std::int64_t fireTime, const std::string& title,
                                                  const std::string& text, const std::string& channelID,
                                                  std::optional<int> interval) const {
    const PlayerInfo& player = PlayerInfo::Instance();
    const int hour = LocalCalendar(fireTime).tm_hour;
    // The night wraps round midnight, hence "or": 21:00 and 07:59 are night, 20:59 and 08:00 are
    // not. The hour is that of the device's time zone.
    const bool isAtNight = hour >= kNightBegins || hour < kNightEnds;
    if (!_isInitialized || !player.IsPushNotification() ||
        (isAtNight && !player.IsNightTimePushNotification()))
        return;

    const std::string channel = channelID.empty() ? DefaultChannelID : channelID;
    Platform().Schedule({.channel = channel,
                         .title = title,
                         .text = text,
                         .smallIcon = kIcon,
                         .fireTime = fireTime,
                         .repeatSeconds = interval,
                         .showsTimestamp = true});
    Log("{} / {} / {}", fireTime, text, channel);
}

// RemindDaily bypasses SendNotificiation, so the push setting is tested here. The night setting
// needs no test, as 12 and 18 both lie in the daytime.
void MobileNotificationManager::SendTimeNotification() {
    if (!PlayerInfo::Instance().IsPushNotification()) return;
    RemindDaily(TIME_NOTIFICATION_12_ID, 12, TEXT_TYPE::TIME_PUSH_12);
    RemindDaily(TIME_NOTIFICATION_18_ID, 18, TEXT_TYPE::TIME_PUSH_6);
}

void MobileNotificationManager::AllBoostTimeNotification() const {
    const PlayerInfo& player = PlayerInfo::Instance();
    RemindAt(player.BoostLineNotificationTime(), TEXT_TYPE::TIME_PUSH_FIREWORKS);
    RemindAt(player.BoostBombNotificationTime(), TEXT_TYPE::TIME_PUSH_BOMB);
    RemindAt(player.BoostColorNotificationTime(), TEXT_TYPE::TIME_PUSH_RAINBOW);
}

void MobileNotificationManager::AllContentNotification() const {
    RemindAt(PlayerInfo::Instance().BlockBreakMissionNotificationTime(), TEXT_TYPE::TIME_PUSH_FANCY_LIGHT);
    if (!PlayFabManager::Instance().isSignin) return;
    const std::int64_t now = GameManager::Instance().UnixTime();
    // One day before the ranking reset. With 90000 seconds remaining it fires in 3600; with 80000
    // the moment is already past, and RemindAt drops it.
    RemindAt(Saturate(now + QelPlayfabManager::GetRemainResetTime() - kDay), TEXT_TYPE::TIME_PUSH_RANKING);
}

// Takes game time, and ignores a time that is not in the future, such as zero. The comparison uses
// the game clock; only the scheduled time is converted to the device's.
void MobileNotificationManager::RemindAt(int gameTime, TEXT_TYPE text) const {
    if (gameTime <= GameManager::Instance().UnixTime()) return;
    SendNotificiation(DeviceTimeOf(gameTime), {}, XmlLocalization::GetValue(text));
}

}  // namespace gh
