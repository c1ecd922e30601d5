#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes travel as std::string throughout.
namespace gh {

// The cipher of saves and cloud records: AES-256-CBC with PKCS7 padding, under the build's fixed key and
// initialisation vector. It discourages editing; it keeps no secret from whoever has the program.
namespace Rijndael {
// Both give none for empty input, and Decryption for bytes that do not decipher.
std::optional<std::string> Encryption(std::string_view plainText);
std::optional<std::string> Decryption(std::string_view encrypted);
}  // namespace Rijndael

namespace Conversion {
// Four bytes, little-endian. BytesToInt reads the first four, and gives none when there are fewer.
std::string IntToBytes(int value);
std::optional<int> BytesToInt(std::string_view bytes);
// Standard Base64, with padding.
std::string BytesToString(std::string_view bytes);
std::optional<std::string> StringToBytes(std::string_view base64);
}  // namespace Conversion

}  // namespace gh
