#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/profile/saved_profile.h"

// The profile as JSON: whole in the save document, and in part in three cloud records.
namespace gh {

std::string WriteSaveDocument(const SavedProfile& profile);
// `profile` with the document's members laid over it. None when it is no JSON object or a member has the
// wrong type. A document without a write counter has the counter 0, and one without a race has no race.
std::optional<SavedProfile> ReadSaveDocument(std::string_view json, SavedProfile profile);

enum class CloudRecord { None, Items, Housing, Others };

std::string WriteCloudRecord(const SavedProfile& profile, CloudRecord record);
// Likewise, whichever record it is. A member that cannot be decoded counts as absent.
std::optional<SavedProfile> ReadCloudRecord(std::string_view json, SavedProfile profile);

// How a record holds a number and a truth: Base64 of the number's four bytes, little-endian, and "1" or "0".
// A number that does not decode gives none; a truth is true only as "1".
std::string Int2cloud(int value);
std::string Bool2Cloud(bool value);
std::optional<int> Cloud2Int(std::string_view stored);
bool Cloud2Bool(std::string_view stored);

// Between a record's JSON and the enciphered Base64 text that the backend holds.
std::string SealCloudRecord(std::string_view json);
std::optional<std::string> UnsealCloudRecord(std::string_view value);

}  // namespace gh
