#include "engine/resources/sprites/png.h"

#include <SDL_image.h>
#include <libdeflate.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace gh {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Offsets in a file whose first chunk after the header holds all the pixels.
constexpr std::size_t kWidthAt = 16;
constexpr std::size_t kHeightAt = 20;
constexpr std::size_t kKindAt = 24;
constexpr std::size_t kChunkNameAt = 37;
constexpr std::size_t kPixelsAt = 41;
constexpr std::string_view kEightBitRgba{"\x08\x06\0\0\0", 5};
constexpr std::uint8_t kUpFilter = 2;

std::int64_t BigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(at, 4)) value = value << 8 | byte;
    return value;
}

// The one form that the baker writes, four times as fast as a general reader: a frame waits for it.
Bytes DecodeBaked(std::string_view png, int width, int height) {
    if (png.substr(kKindAt, 5) != kEightBitRgba || png.substr(kChunkNameAt, 4) != "IDAT") return {};
    const std::size_t row = std::size_t{4} * width;
    Bytes bytes((row + 1) * height);
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    png.remove_prefix(kPixelsAt);
    if (!inflater || libdeflate_zlib_decompress(inflater.get(), png.data(), png.size(), bytes.data(),
                                                bytes.size(), nullptr) != LIBDEFLATE_SUCCESS) {
        return {};
    }

    // Each row moves back over the filter bytes before it, adding the row above.
    Bytes above(row);
    std::uint8_t* const sum = above.data();
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        const std::uint8_t* filtered = bytes.data() + y * (row + 1);
        if (*filtered++ != kUpFilter) return {};
        for (std::size_t x = 0; x < row; ++x) sum[x] += filtered[x];
        std::copy_n(sum, row, bytes.data() + y * row);
    }
    bytes.resize(row * height);
    return bytes;
}

Bytes DecodeAny(std::string_view png, int width, int height) {
    // SDL_image starts itself at its first use, without a lock.
    static std::once_flag started;
    std::call_once(started, IMG_Init, IMG_INIT_PNG);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1, "PNG"),
        SDL_FreeSurface);
    if (!picture || picture->w != width || picture->h != height) return {};
    // Unlike SDL_ConvertPixels, this knows palettes.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return {};
    const auto* first = static_cast<const std::uint8_t*>(rgba->pixels);
    return {first, first + std::size_t{4} * width * height};
}

}  // namespace

Bytes DecodePng(std::string_view png, int width, int height) {
    if (png.size() < kPixelsAt || !png.starts_with("\x89PNG") || width <= 0 || height <= 0) return {};
    if (BigEndianAt(png, kWidthAt) != width || BigEndianAt(png, kHeightAt) != height) return {};
    Bytes pixels = DecodeBaked(png, width, height);
    return pixels.empty() ? DecodeAny(png, width, height) : std::move(pixels);
}

}  // namespace gh
