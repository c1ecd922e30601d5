#pragma once

#include <string>

namespace gh::SupportTools {

// This installation's id: a time-based UUID, made at first use. The short form is its last 12 characters.
std::string UUID_LONG();
std::string UUID_SHORT();

// Such as "ko_KR"; "en" when the device does not say.
std::string GetLanguageCode();
// Empty when the device does not say.
std::string GetNationalCode();
// Offers the application's store page for sharing.
void Share(const std::string& title, const std::string& packageName);
// Whether this is the PC edition of the games platform.
bool IsGPGPlatform();

}  // namespace gh::SupportTools
