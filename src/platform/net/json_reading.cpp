/*
 * Reads JSON of unknown shape, turning every mismatch into null or an empty optional. The typed
 * readers all go through JsonMember, whose null result can itself be searched, so lookups can be
 * chained.
 */
#include "platform/net/json_reading.h"

#include <nlohmann/json.hpp>

#include "engine/base/numbers.h"

namespace gh {

using nlohmann::json;

json ParseUntrustedJson(std::string_view text) {
    constexpr int kDeepest = 32;
    bool isTooDeep = false;
    const auto watchDepth = [&](int depth, json::parse_event_t, json&) {
        // Once set, the flag stays, so all that follows is dropped too. The caller gets null
        // rather than a document with holes.
        isTooDeep |= depth > kDeepest;
        return !isTooDeep;
    };
    json document = json::parse(text, watchDepth, false);
    if (isTooDeep || document.is_discarded()) return nullptr;
    return document;
}

const json& JsonMember(const json& object, std::string_view key) {
    static const json kNull;
    // On a value that is not an object, find gives end().
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

std::optional<std::string> JsonText(const json& object, std::string_view key) {
    const json& value = JsonMember(object, key);
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<int> JsonInt(const json& object, std::string_view key) {
    const json& value = JsonMember(object, key);
    // 3.0 is not an integer here and gives nothing. The detour through text avoids get<int>(),
    // which would silently narrow a larger number.
    return value.is_number_integer() ? ParseInt(value.dump()) : std::nullopt;
}

std::optional<bool> JsonBool(const json& object, std::string_view key) {
    const json& value = JsonMember(object, key);
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::string JsonToText(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace gh
