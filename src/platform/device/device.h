#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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
    // Two lower-case letters; empty when it cannot be told.
    virtual std::string Country() const = 0;

    // A web address, or a store page as "market://details?id=<package id>". Anything else is refused.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void Share(const std::string& subject, const std::string& text) = 0;
    // Their package ids.
    virtual std::vector<std::string> InstalledApplications() const = 0;
    virtual bool HasSystemFeature(std::string_view feature) const = 0;

    // The link that started this run, or the empty text.
    virtual std::string LaunchLink() const = 0;
    // An address that a browser on this device can be sent to, to raise OnDeepLink; empty on failure.
    virtual std::string ReturnAddress() = 0;
    // A link that reaches the game while it runs.
    Signal<const std::string&> OnDeepLink;
};

}  // namespace gh
