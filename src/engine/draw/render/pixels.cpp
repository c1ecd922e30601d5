/*
 * Decodes an atlas page into premultiplied RGBA and shrinks it by repeated halving, ready for a
 * texture. Of decodes, premultiplies, halves and then looks for opaque rows, in that order. SizeOf
 * follows the same rounding without decoding, and WithBorder pads a finished picture for a sheet
 * that others share.
 */
#include "engine/draw/render/pixels.h"

#include <algorithm>
#include <cstring>

#include "engine/resources/sprites/sprite.h"

namespace gh {
namespace {

// Two channels of a pixel at a time, each with a spare byte above it to carry into.
constexpr std::uint32_t kEvenBytes = 0x00ff00ff;

std::uint32_t Load(const std::uint8_t* bytes) {
    // Copied, since the bytes need not be aligned for a 32-bit read.
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, bytes, sizeof(pixel));
    return pixel;
}

void Premultiply(std::vector<std::uint8_t>& rgba) {
    for (std::uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255 || Load(pixel) == 0) continue;
        // Adding 127 rounds to the nearest: 201 at alpha 128 is 25728, and with 127 more gives
        // 101, not 100.
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>((pixel[i] * alpha + 127) / 255);
    }
}

// Four bytes and the 2 that rounds them come to 1022 at most, so a sum stays within its 16-bit
// lane. The mask after the shift drops the bits that the upper lane lets fall into the lower: 10,
// 11, 11 and 12 give 46 >> 2 = 11.
std::uint32_t Average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    const auto lanes = [&](int shift) {
        const auto of = [shift](std::uint32_t pixel) { return pixel >> shift & kEvenBytes; };
        return ((of(a) + of(b) + of(c) + of(d) + 0x00020002) >> 2 & kEvenBytes) << shift;
    };
    return lanes(0) | lanes(8);
}

// Odd sides round up.
glm::ivec2 Halved(glm::ivec2 size) {
    return (size + 1) / 2;
}

// In place: a pixel is written only after all that it is made of have been read.
void Halve(Pixels& pixels) {
    const glm::ivec2 whole = pixels.size;
    pixels.size = Halved(whole);
    std::uint8_t* const first = pixels.rgba.data();
    std::uint8_t* out = first;
    for (int y = 0; y < whole.y; y += 2) {
        const std::uint8_t* upper = first + 4 * whole.x * y;
        const std::uint8_t* lower = first + 4 * whole.x * std::min(y + 1, whole.y - 1);
        for (int x = 0; x < whole.x; x += 2, out += 4) {
            const int left = 4 * x;
            // The last column of an odd width is averaged with itself, as the last row is above:
            // 5x3 becomes 3x2.
            const int right = 4 * std::min(x + 1, whole.x - 1);
            const std::uint32_t mean =
                Average(Load(upper + left), Load(upper + right), Load(lower + left), Load(lower + right));
            std::memcpy(out, &mean, sizeof(mean));
        }
    }
    pixels.rgba.resize(static_cast<std::size_t>(out - first));
}

Pixels::Rows OpaqueRowsOf(const Pixels& pixels) {
    Pixels::Rows longest;
    Pixels::Rows present;
    const std::uint8_t* row = pixels.rgba.data();
    for (int y = 0; y < pixels.size.y; ++y, row += 4 * pixels.size.x) {
        bool isOpaque = true;
        for (int x = 0; x < pixels.size.x && isOpaque; ++x) isOpaque = row[4 * x + 3] == 255;
        // A row that is not opaque ends the run, and the next opaque one starts a new run at its
        // own y. Of runs equally long, the uppermost is kept.
        present = isOpaque ? Pixels::Rows{present.count > 0 ? present.first : y, present.count + 1}
                           : Pixels::Rows{};
        if (present.count > longest.count) longest = present;
    }
    return longest;
}

}  // namespace

Pixels Pixels::Of(const AtlasPage& page, int halvings) {
    Pixels pixels{{page.width, page.height}, page.Decode()};
    if (pixels.rgba.empty()) return {};
    // Before halving, so that the colour of clear pixels does not bleed into the averages.
    Premultiply(pixels.rgba);
    for (int i = 0; i < halvings; ++i) Halve(pixels);
    pixels.opaqueRows = OpaqueRowsOf(pixels);
    return pixels;
}

// Must round as Halve does, since Upload discards a texture made ahead at another size: a side of
// 5 halved twice goes to 3, then 2.
glm::ivec2 Pixels::SizeOf(const AtlasPage& page, int halvings) {
    glm::ivec2 size{page.width, page.height};
    for (int i = 0; i < halvings; ++i) size = Halved(size);
    return size;
}

Pixels Pixels::WithBorder() const {
    Pixels bordered{size + 2, {}};
    std::vector<std::uint8_t>& out = bordered.rgba;
    out.reserve(std::size_t{4} * bordered.size.x * bordered.size.y);
    for (int y = -1; y <= size.y; ++y) {
        // Rows -1 and size.y repeat the nearest real row. The picture must have at least one
        // pixel.
        const std::uint8_t* row = rgba.data() + 4 * size.x * std::clamp(y, 0, size.y - 1);
        const std::uint8_t* end = row + 4 * size.x;
        out.insert(out.end(), row, row + 4);
        out.insert(out.end(), row, end);
        out.insert(out.end(), end - 4, end);
    }
    return bordered;
}

}  // namespace gh
