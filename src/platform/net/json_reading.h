#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

// For JSON from outside, in which anything may be missing or of another type. None of these throws.
namespace gh {

// Null when it is not JSON, or is nested too deeply to be copied safely.
nlohmann::json ParseUntrustedJson(std::string_view text);

// Null when `object` is none or lacks the key.
const nlohmann::json& JsonMember(const nlohmann::json& object, std::string_view key);
std::optional<std::string> JsonText(const nlohmann::json& object, std::string_view key);
std::optional<int> JsonInt(const nlohmann::json& object, std::string_view key);
std::optional<bool> JsonBool(const nlohmann::json& object, std::string_view key);

// Replaces bytes that are not UTF-8, where dump() would throw.
std::string JsonToText(const nlohmann::json& value);

}  // namespace gh
