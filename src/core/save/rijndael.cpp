/*
 * Enciphers and deciphers byte strings with AES-256-CBC and converts between raw bytes,
 * little-endian integers and Base64. Both cipher directions run through one helper and differ in a
 * single flag, while the key and the initialisation vector become byte arrays at compile time.
 * Failures come back as an empty optional. No state lasts from one call to the next, so equal
 * input gives equal output.
 */
#include "core/save/rijndael.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

namespace gh {
namespace {

constexpr int kBlockSize = 16;
// OpenSSL counts in ints.
constexpr std::size_t kLongestInput = std::numeric_limits<int>::max() / 2;

// Being consteval, it turns a throw into a build error, so a malformed setting never reaches a
// running program.
template <std::size_t Size>
consteval std::array<unsigned char, Size> FromHex(std::string_view hex) {
    if (hex.size() != 2 * Size) throw "the setting has the wrong number of digits";
    std::array<unsigned char, Size> bytes{};
    for (std::size_t i = 0; i < hex.size(); ++i) {
        // OR with 0x20 lowers a letter and leaves a digit as it is: 'F' (0x46) becomes 'f' (0x66)
        // and is found at 15.
        const std::size_t digit = std::string_view("0123456789abcdef").find(static_cast<char>(hex[i] | 0x20));
        if (digit == hex.npos) throw "the setting is not hexadecimal";
        // The second digit of a pair pushes the first into the high half: "1f" gives 0x01, then
        // 0x1f.
        bytes[i / 2] = static_cast<unsigned char>(bytes[i / 2] << 4 | digit);
    }
    return bytes;
}

constexpr auto KEY = FromHex<32>(GH_SAVE_KEY);
constexpr auto IV = FromHex<kBlockSize>(GH_SAVE_IV);

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::optional<std::string> RunCipher(std::string_view input, bool enciphers) {
    if (input.empty() || input.size() > kLongestInput) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes of plain text become 32,
    // and 16 become 32 as well.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The order matters: each step needs the one before it, and || stops at the first failure. The
    // final call writes behind the body and, when deciphering, checks the padding.
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, KEY.data(), IV.data(), enciphers) ||
        !EVP_CipherUpdate(context.get(), Bytes(output), &body, Bytes(input),
                          static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Bytes(output) + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::optional<std::string> Rijndael::Encryption(std::string_view plainText) {
    return RunCipher(plainText, /*enciphers=*/true);
}

std::optional<std::string> Rijndael::Decryption(std::string_view encrypted) {
    return RunCipher(encrypted, /*enciphers=*/false);
}

// Lowest byte first: 513 (0x201) gives 01 02 00 00.
std::string Conversion::IntToBytes(int value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    return bytes;
}

std::optional<int> Conversion::BytesToInt(std::string_view bytes) {
    if (bytes.size() < 4) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | Bytes(bytes)[i];
    return static_cast<int>(value);
}

std::string Conversion::BytesToString(std::string_view bytes) {
    // Four characters for every three bytes begun, and one more for the zero that EVP_EncodeBlock
    // appends; the resize drops it again.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Conversion::StringToBytes(std::string_view base64) {
    // OpenSSL would pass over blanks and take '=' anywhere, and it counts the padding as data.
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // For a text that is empty or all '=', the search gives npos, and npos + 1 wraps to 0, which
    // leaves no digits.
    const std::string_view digits = base64.substr(0, base64.find_last_not_of('=') + 1);
    const std::size_t padding = base64.size() - digits.size();
    if (base64.size() % 4 != 0 || base64.size() > kLongestInput || padding > 2 ||
        digits.find_first_not_of(kAlphabet) != digits.npos) {
        return std::nullopt;
    }
    if (base64.empty()) return "";
    std::string bytes(base64.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Bytes(bytes), Bytes(base64), static_cast<int>(base64.size())) < 0)
        return std::nullopt;
    // "AQIAAA==" decodes to 6 bytes, of which the 2 for the padding go, leaving 01 02 00 00.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace gh
