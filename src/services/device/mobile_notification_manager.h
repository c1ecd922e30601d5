#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/constants/text_type.h"
#include "core/objects/manager.h"

namespace gh {

// Schedules the reminders whenever the game goes to the background, and cancels them when it comes back.
class MobileNotificationManager final : public Manager<MobileNotificationManager> {
public:
    static constexpr char DefaultChannelID[] = "Default";
    static constexpr int TIME_NOTIFICATION_12_ID = 1000;
    static constexpr int TIME_NOTIFICATION_18_ID = 1001;

    // The first time, waits for the player's answer to the permission request.
    Routine Initialize();
    // `fireTime` is in Unix seconds of the device's clock, and `interval` in seconds. One that the player's
    // push settings forbid is dropped.
    void SendNotificiation(std::int64_t fireTime, const std::string& title, const std::string& text,
                           const std::string& channelID = {}, std::optional<int> interval = {}) const;

private:
    void OnCreated() override { KeepAsOnlyInstance(); }
    void OnFocus(bool hasFocus) override;
    static void SendTimeNotification();
    void AllBoostTimeNotification() const;
    void AllContentNotification() const;
    void RemindAt(int gameTime, TEXT_TYPE text) const;

    bool _isInitialized = false;
};

}  // namespace gh
