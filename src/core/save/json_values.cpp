/*
 * Reads typed members out of JSON without throwing on malformed text or wrong types. Each
 * ReadMember overload passes its own type check to ReadIf, which touches the field only after the
 * check succeeds.
 */
#include "core/save/json_values.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace gh {
namespace {

using nlohmann::json;

template <class T>
bool Fits(const json& number) {
    // Compares as double, so a number too large for T is caught before conversion: 3000000000 is
    // an integer but does not fit an int.
    const double value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

bool IsInt(const json& value) {
    return value.is_number_integer() && Fits<int>(value);
}

template <class T>
bool ReadIf(const json& object, const char* key, T& field, bool (*isRight)(const json&)) {
    const auto member = object.find(key);
    // A missing key is a success and leaves the field at the value the caller gave it.
    if (member == object.end()) return true;
    if (!isRight(*member)) return false;
    member->get_to(field);
    return true;
}

}  // namespace

json ParseJson(std::string_view text) {
    // Malformed text gives a discarded value, which is neither array nor object, so a caller's
    // type check catches it.
    return json::parse(text, nullptr, /*allow_exceptions=*/false);
}

std::string WriteJson(const nlohmann::ordered_json& value) {
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return value.dump(-1, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace);
}

bool ReadMember(const json& object, const char* key, int& field) {
    return ReadIf(object, key, field, IsInt);
}

bool ReadMember(const json& object, const char* key, float& field) {
    return ReadIf(object, key, field,
                  [](const json& value) { return value.is_number() && Fits<float>(value); });
}

bool ReadMember(const json& object, const char* key, bool& field) {
    return ReadIf(object, key, field, [](const json& value) { return value.is_boolean(); });
}

bool ReadMember(const json& object, const char* key, std::string& field) {
    return ReadIf(object, key, field, [](const json& value) { return value.is_string(); });
}

bool ReadMember(const json& object, const char* key, std::vector<int>& field) {
    return ReadIf(object, key, field, [](const json& value) {
        // One wrong element refuses the whole list; an empty list passes.
        return value.is_array() && std::all_of(value.begin(), value.end(), IsInt);
    });
}

}  // namespace gh
