#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/signal.h"

namespace gh {

// What the game asks of the operating system. Reach it with World::Service<Device>().
class Device {
public:
    virtual ~Device() = default;

    // The game's own folder, for saves. It exists.
    virtual const std::filesystem::path& PrivateFolder() const = 0;
    // Such as "ko_KR"; empty when it cannot be told.
    virtual std::string Locale() const = 0;
    // Names this installation to the reward-code service. It is no secret.
    virtual std::string UniqueId() = 0;

    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void Share(const std::string& subject, const std::string& text) = 0;
    virtual bool IsApplicationInstalled(std::string_view packageId) const = 0;
    virtual bool HasSystemFeature(std::string_view feature) const = 0;

    // The link that started this run, or the empty text.
    virtual std::string LaunchLink() const = 0;
    // A link that reaches the game while it runs.
    Signal<const std::string&> OnDeepLink;
};

}  // namespace gh
