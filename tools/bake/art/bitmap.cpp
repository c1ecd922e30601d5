/*
 * Finds the drawn part of a picture, cuts areas out of it and writes it as a PNG, with zlib for
 * the compression and the checksums.
 */
#include "tools/bake/art/bitmap.h"

#include <zlib.h>

#include <algorithm>

#include "tools/bake/run/error.h"

namespace gh::bake {
namespace {

constexpr int kPngEffort = 6;
// In the PNG standard, this filter stores a byte as its difference from the one directly above.
constexpr std::uint8_t kPngUpFilter = 2;

std::string Deflate(const void* bytes, std::size_t size) {
    // The bound is for the worst case, so the buffer cannot be too small; compress2 then sets the
    // length really used.
    uLongf length = compressBound(size);
    std::string out(length, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &length, static_cast<const Bytef*>(bytes), size,
                  kPngEffort) != Z_OK) {
        throw BakeError("a picture could not be compressed");
    }
    out.resize(length);
    return out;
}

// Keeps the low 32 bits, highest byte first: 258 becomes 0, 0, 1, 2.
std::string BigEndian(std::size_t n) {
    return {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
            static_cast<char>(n)};
}

std::string PngChunk(const std::string& type, const std::string& data) {
    // The checksum covers the type and the data, but not the length.
    const std::string body = type + data;
    return BigEndian(data.size()) + body +
           BigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

}  // namespace

Area Bitmap::DrawnArea() const {
    // Right and bottom lie one past the last drawn pixel. A lone pixel at (3, 5) gives 3, 5, 4, 6,
    // so an area of 1 by 1; right stays 0 only when nothing is drawn.
    int left = _width, top = _height, right = 0, bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (At(x, y)[3] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? Area{} : Area{left, top, right - left, bottom - top};
}

Bitmap Bitmap::Cut(const Area& area) const {
    Bitmap cut(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // Needs a bitmap of at least one pixel. At a width of 10, column 12 reads column 9.
            cut.At(x, y) = At(std::clamp(area.x + x, 0, _width - 1), std::clamp(area.y + y, 0, _height - 1));
        }
    }
    return cut;
}

// Written by hand to be of the one form that the game reads quickly (engine/resources/sprites/png.cpp).
std::string Bitmap::Png() const {
    // A filter byte goes before each row: 2 by 3 pixels take (2 * 4 + 1) * 3 = 27 bytes.
    std::vector<std::uint8_t> rows((_width * sizeof(Pixel) + 1) * _height);
    auto out = rows.begin();
    for (int y = 0; y < _height; ++y) {
        *out++ = kPngUpFilter;
        for (int x = 0; x < _width; ++x) {
            // The top row counts as lying under zeros. Differences wrap: 10 below 250 is stored as
            // 16, and 250 + 16 wraps back to 10.
            const Pixel above = y > 0 ? At(x, y - 1) : Pixel{};
            for (std::size_t c = 0; c < above.size(); ++c)
                *out++ = static_cast<std::uint8_t>(At(x, y)[c] - above[c]);
        }
    }
    // Eight bits a channel, colour type 6 for RGBA, then the standard compression and filter
    // methods and no interlacing.
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", BigEndian(_width) + BigEndian(_height) + eightBitRgba) +
           PngChunk("IDAT", Deflate(rows.data(), rows.size())) + PngChunk("IEND", "");
}

}  // namespace gh::bake
