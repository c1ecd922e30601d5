/*
 * Holds local notifications in memory and shows them through the Desktop service once they are
 * due. RequestPermission takes the permission from NotAsked through Pending to Granted or Denied,
 * and Schedule accepts nothing before it is Granted and the channel registered. FireDue hangs on
 * the world's OnAnswers signal and works through the pending list. LocalPushMessaging answers a
 * subscription with an installation token.
 */
#include <set>

#include "engine/scene/world.h"
#include "platform/desktop/forms.h"
#include "platform/desktop/sheets/sheet.h"
#include "platform/desktop/system/desktop.h"
#include "platform/device/preferences.h"
#include "platform/outside/notifications.h"

namespace gh {
namespace {

constexpr char kPermissionPreference[] = "notification_permission";

// A desktop has no scheduler to leave them with, so they fire only while the game runs.
class DesktopNotifications final : public Notifications, public Object {
public:
    explicit DesktopNotifications(bool isGrantedAtOnce) : _isGrantedAtOnce(isGrantedAtOnce) {
        World::Current().OnAnswers.Add(this, [this] { FireDue(); });
    }

    void RegisterChannel(const NotificationChannel& channel) override { _channels.insert(channel.id); }
    Permission PermissionStatus() const override { return _permission; }
    const std::vector<Notification>& Pending() const override { return _pending; }
    void CancelAll() override { _pending.clear(); }

    void RequestPermission() override {
        // Asked once per object: while an answer is pending, or after one has settled, a further
        // call does nothing.
        if (_permission != Permission::NotAsked) return;
        _permission = Permission::Pending;
        AnswerLater(Outside::Notifications, [this](Fault fault) {
            auto& preferences = World::Current().Service<Preferences>();
            // A fault denies without storing anything, so an earlier stored answer stays as it
            // was.
            if (fault != Fault::None) return Settle(false);
            if (preferences.Has(kPermissionPreference))
                return Settle(preferences.GetInt(kPermissionPreference) == 1);
            // Comes after the stored answer, so an earlier refusal still counts. This grant is not
            // stored.
            if (_isGrantedAtOnce) return Settle(true);
            Sheet::Show("PermissionSheet", [this, &preferences](bool isAccepted) {
                preferences.SetInt(kPermissionPreference, isAccepted);
                Settle(isAccepted);
            });
        });
    }

    void Schedule(Notification notification) override {
        if (_permission != Permission::Granted || !_channels.contains(notification.channel)) return;
        // A notification replaces the pending one with the same id. Those without an id never
        // match, so they stand side by side.
        std::erase_if(_pending, [&](const Notification& old) { return old.id && old.id == notification.id; });
        _pending.push_back(std::move(notification));
    }

private:
    void Settle(bool isGranted) { _permission = isGranted ? Permission::Granted : Permission::Denied; }

    void FireDue() {
        if (_pending.empty()) return;
        const auto now = static_cast<std::int64_t>(World::Current().DeviceTime());
        for (Notification& due : _pending) {
            if (due.fireTime > now) continue;
            World::Current().Service<Desktop>().Notify(due.title, due.text);
            const int period = due.repeatSeconds.value_or(0);
            // Moves to the first repeat after now, so repeats missed meanwhile give one notice.
            // With fireTime 100, period 60 and now 250, 150 / 60 + 1 is 3, and the next time is
            // 280.
            if (period > 0) due.fireTime += ((now - due.fireTime) / period + 1) * period;
        }
        // Repeating ones were moved past now above, so this removes only those that fire once.
        std::erase_if(_pending, [now](const Notification& fired) { return fired.fireTime <= now; });
    }

    bool _isGrantedAtOnce;
    Permission _permission = Permission::NotAsked;
    std::set<std::string> _channels;
    std::vector<Notification> _pending;
};

class LocalPushMessaging final : public PushMessaging {
public:
    void Subscribe(std::function<void(const std::string&)> onToken) override {
        AnswerLater(Outside::Push, [onToken](Fault fault) {
            // On a fault onToken is not called at all.
            if (fault == Fault::None) onToken(InstallationToken("push_token"));
        });
    }
};

}  // namespace

std::unique_ptr<Notifications> MakeDesktopNotifications(bool isGrantedAtOnce) {
    return std::make_unique<DesktopNotifications>(isGrantedAtOnce);
}

std::unique_ptr<PushMessaging> MakeLocalPushMessaging() {
    return std::make_unique<LocalPushMessaging>();
}

}  // namespace gh
