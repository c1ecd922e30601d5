/*
 * Appends analytics, attribution and app events to a local file as lines of JSON. The reporting
 * methods build an object and pass it to Write, which adds the service and the time.
 * ProvideEventLog registers three separate objects that share nothing but the path.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "platform/desktop/forms.h"
#include "platform/net/json_reading.h"
#include "platform/outside/reports.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::uintmax_t kLargestFile = 512 * 1024;

// One line of JSON for each report. A full file replaces the one full file before it.
class EventLog final : public Analytics, public Attribution, public AppEvents {
public:
    explicit EventLog(fs::path file) : _file(std::move(file)) {}

    void LogEvent(std::string_view name, const EventParameters& parameters) override {
        json values = json::object();
        for (const EventParameter& parameter : parameters) {
            // Visiting the variant keeps each value's own JSON type. Of two parameters with one
            // name, the later wins.
            std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
        }
        Write("analytics", {{"event", name}, {"parameters", values}});
    }

    void TrackEvent(std::string_view token) override { Write("attribution", {{"event", token}}); }
    void TrackRevenue(std::string_view token, double revenue, std::string_view currency,
                      std::string_view transactionId) override {
        Write("attribution", {{"event", token},
                              {"revenue", revenue},
                              {"currency", currency},
                              {"transactionId", transactionId}});
    }
    void TrackAdRevenue(std::string_view source, double revenue, std::string_view currency) override {
        Write("attribution",
              {{"event", "adRevenue"}, {"source", source}, {"revenue", revenue}, {"currency", currency}});
    }
    // Records only that a token came, not the token itself.
    void SetDeviceToken(std::string_view) override { Write("attribution", {{"event", "deviceToken"}}); }

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override { _isInitialized = true; }
    void LogAppEvent(std::string_view name) override { Write("appEvents", {{"event", name}}); }

private:
    void Write(const char* service, json line) const {
        // Under any fault the line is dropped, not kept for later.
        if (Faults::Instance().Of(Outside::Reports) != Fault::None) return;
        std::error_code error;
        // For a missing file file_size returns the largest number and sets the error, so the
        // second test prevents a pointless rename. The size is taken before the append, so the
        // last line may carry the file past the limit.
        if (fs::file_size(_file, error) > kLargestFile && !error)
            fs::rename(_file, _file.string() + ".old", error);

        line["service"] = service;
        line["time"] = static_cast<std::int64_t>(World::Current().DeviceTime());
        // Opened anew for each line, so no object holds on to a file that another has just
        // renamed.
        std::ofstream(_file, std::ios::app) << JsonToText(line) << '\n';
    }

    fs::path _file;
    bool _isInitialized = false;
};

}  // namespace

void ProvideEventLog(World& world, const fs::path& file) {
    world.Provide<Analytics>(std::make_unique<EventLog>(file));
    world.Provide<Attribution>(std::make_unique<EventLog>(file));
    world.Provide<AppEvents>(std::make_unique<EventLog>(file));
}

}  // namespace gh
