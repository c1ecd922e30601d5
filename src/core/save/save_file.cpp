/*
 * Frames cipher text for the two files and takes it apart again: packing enciphers first and then
 * adds length and sum, and unpacking checks these before it deciphers.
 */
#include "core/save/save_file.h"

#include <cstdint>

#include "core/save/rijndael.h"

namespace gh {
namespace {

constexpr std::size_t kLengthSize = 4;

std::string WithLength(const std::string& cipherText) {
    return Conversion::IntToBytes(static_cast<int>(cipherText.size())) + cipherText;
}

std::optional<std::string_view> CipherTextOf(std::string_view bytes) {
    const std::optional<int> length = Conversion::BytesToInt(bytes);
    // The subtraction cannot wrap, since a length exists only when there are at least four bytes.
    if (!length || *length < 0 || static_cast<std::size_t>(*length) > bytes.size() - kLengthSize)
        return std::nullopt;
    return bytes.substr(kLengthSize, *length);
}

// A 64-bit sum as two integers, low half first: bytes FF and 02 add up to 257, stored as 01 01 and
// six zeros. The cast keeps FF from counting as -1 where char is signed.
std::string SumField(std::string_view cipherText) {
    std::uint64_t sum = 0;
    for (const char byte : cipherText) sum += static_cast<unsigned char>(byte);
    return Conversion::IntToBytes(static_cast<int>(sum)) +
           Conversion::IntToBytes(static_cast<int>(sum >> 32));
}

}  // namespace

std::string PackSave(std::string_view document) {
    const std::string cipherText = Rijndael::Encryption(document).value();
    return WithLength(cipherText) + SumField(cipherText);
}

std::string PackUserId(std::string_view userId) {
    return WithLength(Rijndael::Encryption(userId).value());
}

std::optional<std::string> UnpackSave(std::string_view bytes) {
    const std::optional<std::string_view> cipherText = CipherTextOf(bytes);
    // starts_with refuses a sum that is cut short and lets further bytes follow.
    if (!cipherText || !bytes.substr(kLengthSize + cipherText->size()).starts_with(SumField(*cipherText)))
        return std::nullopt;
    return Rijndael::Decryption(*cipherText);
}

std::optional<std::string> UnpackUserId(std::string_view bytes) {
    return Rijndael::Decryption(CipherTextOf(bytes).value_or(""));
}

}  // namespace gh
