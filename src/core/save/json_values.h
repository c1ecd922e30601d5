#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

// Strict reading of JSON that comes from outside.
namespace gh {

// Text that is no JSON gives a value that is neither an object nor an array.
nlohmann::json ParseJson(std::string_view text);
// Compact. Bytes that are no UTF-8 are replaced.
std::string WriteJson(const nlohmann::ordered_json& value);

// Each replaces `field` when the object has the key. False when the member has another type or does not fit.
bool ReadMember(const nlohmann::json& object, const char* key, int& field);
bool ReadMember(const nlohmann::json& object, const char* key, float& field);
bool ReadMember(const nlohmann::json& object, const char* key, bool& field);
bool ReadMember(const nlohmann::json& object, const char* key, std::string& field);
bool ReadMember(const nlohmann::json& object, const char* key, std::vector<int>& field);

}  // namespace gh
