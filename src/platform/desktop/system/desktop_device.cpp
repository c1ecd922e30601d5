/*
 * Tells the game about the machine from the start options, the environment and the service
 * settings, and hands pages and clipboard text to the Desktop service. ReturnAddress opens a port
 * for the browser on first use. From then on, the step on OnAnswers polls it and reports each
 * address that arrives as a deep link.
 */
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/scene/world.h"
#include "platform/desktop/forms.h"
#include "platform/desktop/http/browser_return.h"
#include "platform/desktop/sheets/sheet.h"
#include "platform/desktop/system/desktop.h"
#include "platform/device/device.h"
#include "platform/net/url.h"
#include "platform/platform.h"
#include "platform/service_settings.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
    // getenv gives null for an unset variable, from which no std::string may be made. Unset and
    // empty look the same to callers.
    const char* value = std::getenv(name);
    return value ? value : "";
}

// "de_DE.UTF-8@euro" is "de_DE".
std::string SystemLocale() {
    // In the order in which POSIX ranks them: the first that is not empty decides, even if it
    // names no language. With LC_ALL as "C.UTF-8" and LANG as "de_DE.UTF-8" the result is empty,
    // not "de_DE".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = Environment(variable);
        if (value.empty()) continue;
        const std::string locale = value.substr(0, value.find_first_of(".@"));
        return locale == "C" || locale == "POSIX" ? "" : locale;
    }
    return {};
}

class DesktopDevice final : public Device, public Object {
public:
    explicit DesktopDevice(PlatformOptions options) : _options(std::move(options)) {
        World::Current().OnAnswers.Add(this, [this] {
            if (!_return) return;
            for (const std::string& link : _return->Poll()) OnDeepLink(link);
        });
    }

    const fs::path& PrivateFolder() const override { return _options.dataFolder; }
    std::string Locale() const override { return _options.locale.empty() ? SystemLocale() : _options.locale; }
    std::string LaunchLink() const override { return _options.launchLink; }

    std::string Country() const override {
        const std::string locale = Locale();
        const std::size_t mark = locale.find('_');
        // For "de_DE" the mark is at 2, and the two letters after it give "de" for Germany. A bare
        // "de" has no country and gives an empty text.
        std::string country = mark == locale.npos ? "" : locale.substr(mark + 1, 2);
        for (char& letter : country)
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        return country;
    }

    void OpenUrl(const std::string& url) override {
        const std::string page =
            url.starts_with("market://") ? ServiceSettings::Instance().StorePage(QueryValue(url, "id")) : url;
        // Checked after a market link has been turned into a store page, so both kinds pass
        // through here. xdg-open would also open files and other schemes, which this keeps from
        // it.
        if (!IsWebAddress(page)) return LogInfo("{} is not a web address", page);
        World::Current().Service<Desktop>().Open(page);
    }

    void SetClipboard(const std::string& text) override {
        World::Current().Service<Desktop>().SetClipboard(text);
    }

    void Share(const std::string& subject, const std::string& text) override {
        // The sheet shows the text alone, but accepting it copies the subject as well, on a line
        // of its own.
        const auto copy = [this, message = subject + '\n' + text](bool isAccepted) {
            if (isAccepted) SetClipboard(message);
        };
        Sheet::Show("ShareSheet", copy, text);
    }

    // A desktop knows an application by the name of its launcher file.
    std::vector<std::string> InstalledApplications() const override {
        const std::string shared = Environment("XDG_DATA_DIRS");
        const std::string folders = DefaultDataFolder().parent_path().string() + ':' +
                                    (shared.empty() ? "/usr/local/share:/usr/share" : shared);
        std::vector<std::string> ids;
        for (const std::string_view folder : Split(folders, ':')) {
            std::error_code missing;
            // With an error code given, a folder that does not exist yields no entries instead of
            // throwing, so the search goes on with the next one.
            for (const auto& entry : fs::directory_iterator(fs::path(folder) / "applications", missing)) {
                // The stem drops only the last extension: "org.example.Editor.desktop" gives
                // "org.example.Editor". An application found in two folders is listed twice.
                if (entry.path().extension() == ".desktop") ids.push_back(entry.path().stem());
            }
        }
        return ids;
    }

    bool HasSystemFeature(std::string_view feature) const override {
        const std::string features = ServiceSettings::Instance().Get("device.features");
        // Compares whole words, so "cam" is not found in a list that holds "camera".
        return std::ranges::count(Split(features, ' '), feature) > 0;
    }

    std::string ReturnAddress() override {
        // Made once and kept as long as the device, so later calls name the same port.
        if (!_return) _return.emplace(ServiceSettings::Instance().Url("oauth.done"));
        return _return->Address();
    }

private:
    PlatformOptions _options;
    std::optional<BrowserReturn> _return;
};

}  // namespace

std::unique_ptr<Device> MakeDesktopDevice(const PlatformOptions& options) {
    return std::make_unique<DesktopDevice>(options);
}

}  // namespace gh
