/*
 * Keeps settings as a sorted map from dotted key to text, held in the current world's state. Merge
 * flattens nested JSON into that map, later values over earlier ones, and the lookups read
 * addresses back out of it.
 */
#include "platform/service_settings.h"

#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "platform/net/url.h"

namespace gh {

ServiceSettings& ServiceSettings::Instance() {
    return World::Current().State<ServiceSettings>();
}

bool ServiceSettings::Merge(std::string_view json) {
    // With exceptions off, malformed text gives a discarded value, which is no object, so the map
    // stays untouched.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) return false;

    const nlohmann::json leaves = document.flatten();
    for (const auto& leaf : leaves.items()) {
        // An empty document flattens to one entry with an empty key, on which substr(1) would
        // throw.
        if (leaf.key().empty()) continue;
        std::string key = leaf.key().substr(1);
        std::ranges::replace(key, '/', '.');
        const nlohmann::json& value = leaf.value();
        if (value.is_null()) {
            // flatten also turns an empty object into null, so "reward": {} clears that section
            // too. The added dots keep neighbours apart: clearing "ad" removes "ad" and "ad.x" but
            // not "ads.x".
            std::erase_if(_values, [&](const auto& old) { return (old.first + '.').starts_with(key + '.'); });
        } else {
            _values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
    return true;
}

bool ServiceSettings::HasSection(std::string_view name) const {
    const std::string prefix = std::string(name) + '.';
    const auto first = _values.lower_bound(prefix);
    // Keys are sorted, so if any key has the prefix, the first one not below it does.
    return first != _values.end() && first->first.starts_with(prefix);
}

std::string ServiceSettings::Get(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::string() : found->second;
}

std::string ServiceSettings::Resolve(std::string_view address) const {
    if (!address.starts_with('/')) return std::string(address);
    std::string host = Get("host");
    if (host.ends_with('/')) host.pop_back();
    return host.append(address);
}

std::string ServiceSettings::StorePage(std::string_view packageId) const {
    constexpr std::string_view kPlace = "{0}";
    std::string page = Url("pages.store");
    const std::size_t at = page.find(kPlace);
    return at == std::string::npos ? page : page.replace(at, kPlace.size(), EscapeUriData(packageId));
}

}  // namespace gh
