#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gh {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool isImportant = false;
    bool showsBadge = false;
    bool vibrates = false;
    bool isPublic = false;
};

struct Notification {
    // None: the platform chooses. A new one replaces the pending one of the same id.
    std::optional<int> id;
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    // Unix seconds of the device's clock.
    std::int64_t fireTime = 0;
    std::optional<int> repeatSeconds;
    bool showsTimestamp = false;
};

class Notifications {
public:
    enum class Permission { NotAsked, Pending, Granted, Denied };

    virtual ~Notifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void RequestPermission() = 0;
    virtual Permission PermissionStatus() const = 0;
    // Discarded without permission, or without its channel.
    virtual void Schedule(Notification notification) = 0;
    virtual const std::vector<Notification>& Pending() const = 0;
    virtual void CancelAll() = 0;
};

class PushMessaging {
public:
    virtual ~PushMessaging() = default;
    // Calls back in a later frame with this installation's token.
    virtual void Subscribe(std::function<void(const std::string& token)> onToken) = 0;
};

}  // namespace gh
