/*
 * Supplies the installation's id, the device's locale and country, store page sharing and the PC
 * platform test. The id is generated once, kept in the preferences, and read from there
 * afterwards.
 */
#include "services/device/support_tools.h"

#include <fmt/core.h>

#include <random>

#include "engine/scene/world.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/service_settings.h"
#include "services/device/device_time.h"

namespace gh::SupportTools {
namespace {

constexpr char kUuidPreference[] = "KVD_UUID";
constexpr std::size_t kNodeDigits = 12;

Device& TheDevice() {
    return World::Current().Service<Device>();
}

// Not from the run's generator: the node alone claims a reward, so it must not be guessed.
std::string NewNode() {
    std::random_device source;
    std::uniform_int_distribution<unsigned> sixteenBits(0, 65534);
    std::string node;
    // Three groups of four digits make the 12 of a node. The low byte is written first, so the 1
    // lands in the first octet, where it marks a multicast address that no network card has as its
    // own: 0x1234 becomes 0x1235 and is written "3512".
    for (const unsigned multicastBit : {1u, 0u, 0u}) {
        const unsigned bits = sixteenBits(source) | multicastBit;
        node += fmt::format("{:02X}{:02X}", bits & 0xFF, bits >> 8);
    }
    return node;
}

// RFC 4122, version 1, counted on the local clock.
std::string NewUuid() {
    constexpr std::uint64_t kTicksBefore1970 = 0x01B21DD213814000;
    constexpr double kTicksPerSecond = 1e7;
    const double seconds =
        std::max(0.0, World::Current().DeviceTime() + LocalCalendar(DeviceNow()).tm_gmtoff);
    const std::uint64_t ticks = static_cast<std::uint64_t>(seconds * kTicksPerSecond) + kTicksBefore1970;
    const std::uint64_t sequence = (static_cast<std::uint64_t>(seconds) * 214013 + 2531011) >> 16;
    // The 0x1000 sets the version and 0x8000 the variant. For zero seconds the text begins
    // "13814000-1DD2-11B2-8026-".
    return fmt::format("{:08X}-{:04X}-{:04X}-{:04X}-{}", ticks & 0xFFFFFFFF, (ticks >> 32) & 0xFFFF,
                       0x1000 | ticks >> 48, 0x8000 | (sequence & 0x3FFF), NewNode());
}

}  // namespace

std::string UUID_LONG() {
    auto& preferences = World::Current().Service<Preferences>();
    if (preferences.GetString(kUuidPreference).empty()) preferences.SetString(kUuidPreference, NewUuid());
    return preferences.GetString(kUuidPreference);
}

std::string UUID_SHORT() {
    const std::string id = UUID_LONG();
    // The node part of the id. A stored id shorter than 12 characters is returned whole, since the
    // start position cannot fall below zero.
    return id.substr(id.size() - std::min(id.size(), kNodeDigits));
}

std::string GetLanguageCode() {
    const std::string locale = TheDevice().Locale();
    return locale.empty() ? "en" : locale;
}

std::string GetNationalCode() {
    return TheDevice().Country();
}

void Share(const std::string& title, const std::string& packageName) {
    TheDevice().Share(title, ServiceSettings::Instance().StorePage(packageName));
}

bool IsGPGPlatform() {
    return TheDevice().HasSystemFeature("com.google.android.play.feature.HPE_EXPERIENCE");
}

}  // namespace gh::SupportTools
