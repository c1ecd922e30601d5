/*
 * Keeps the values as strings in a map that is read once, in the constructor. Each real change
 * hands the whole map to the SaveWriter, so reads never touch the disk.
 */
#include "platform/device/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/numbers.h"
#include "engine/scene/world.h"
#include "platform/device/files.h"
#include "platform/device/save_writer.h"

namespace gh {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    // With exceptions off, text that does not parse gives a discarded value. That is not an
    // object, so the map stays empty.
    const auto stored = nlohmann::json::parse(ReadWholeFile(_file).value_or(""), nullptr, false);
    if (!stored.is_object()) return;
    for (const auto& entry : stored.items()) {
        // Entries of other types are skipped, and so vanish from the file at the next save.
        if (entry.value().is_string()) _values[entry.key()] = entry.value();
    }
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return fallback;
    return found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return ParseInt(GetString(key)).value_or(fallback);
}

void Preferences::SetString(std::string_view key, std::string value) {
    // Has is needed because GetString gives empty text for a missing key, and a new empty value
    // would pass for unchanged.
    if (Has(key) && GetString(key) == value) return;
    _values[std::string(key)] = std::move(value);
    Save();
}

void Preferences::Remove(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) Save();
}

// On the writer's thread, since waiting for a busy disk would hold up the frame for as long.
void Preferences::Save() const {
    std::string text = nlohmann::json(_values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    World::Current().State<SaveWriter>().Write(_file, std::move(text), Durability::Disk);
}

}  // namespace gh
