#include "tools/bake/art/bitmap.h"

#include <zlib.h>

#include <algorithm>

#include "tools/bake/run/error.h"

namespace gh::bake {
namespace {

constexpr int kBleedPixels = 4;
constexpr int kPngEffort = 3;
constexpr std::uint8_t kPngUpFilter = 2;

std::string Deflate(const void* bytes, std::size_t size, int effort) {
    uLongf length = compressBound(size);
    std::string out(length, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &length, static_cast<const Bytef*>(bytes), size,
                  effort) != Z_OK) {
        throw BakeError("a picture could not be compressed");
    }
    out.resize(length);
    return out;
}

std::string BigEndian(std::size_t n) {
    return {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
            static_cast<char>(n)};
}

std::string PngChunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    return BigEndian(data.size()) + body +
           BigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

}  // namespace

Area Bitmap::DrawnArea() const {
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
            cut.At(x, y) = At(std::clamp(area.x + x, 0, _width - 1), std::clamp(area.y + y, 0, _height - 1));
        }
    }
    return cut;
}

void Bitmap::Paste(const Bitmap& other, int x, int y) {
    for (int row = 0; row < other._height; ++row)
        std::copy_n(&other.At(0, row), other._width, &At(x, y + row));
}

void Bitmap::BleedColours() {
    std::vector<bool> hasColour(_pixels.size());
    std::vector<int> edge;
    for (int i = 0; i < std::ssize(_pixels); ++i) {
        hasColour[i] = _pixels[i][3] != 0;
        if (hasColour[i]) edge.push_back(i);
    }
    for (int round = 0; round < kBleedPixels; ++round) {
        std::vector<int> reached;
        for (const int from : edge) {
            const int x = from % _width;
            for (const int to :
                 {x > 0 ? from - 1 : -1, x + 1 < _width ? from + 1 : -1, from - _width, from + _width}) {
                if (to < 0 || to >= std::ssize(_pixels) || hasColour[to]) continue;
                _pixels[to] = {_pixels[from][0], _pixels[from][1], _pixels[from][2], 0};
                hasColour[to] = true;
                reached.push_back(to);
            }
        }
        edge = std::move(reached);
    }
}

// Written by hand because cairo's writer premultiplies, which loses the bled colours, and stb's is slow.
std::string Bitmap::Png() const {
    std::vector<std::uint8_t> rows((_width * sizeof(Pixel) + 1) * _height);
    auto out = rows.begin();
    for (int y = 0; y < _height; ++y) {
        *out++ = kPngUpFilter;
        for (int x = 0; x < _width; ++x) {
            const Pixel above = y > 0 ? At(x, y - 1) : Pixel{};
            for (std::size_t c = 0; c < above.size(); ++c)
                *out++ = static_cast<std::uint8_t>(At(x, y)[c] - above[c]);
        }
    }
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", BigEndian(_width) + BigEndian(_height) + eightBitRgba) +
           PngChunk("IDAT", Deflate(rows.data(), rows.size(), kPngEffort)) + PngChunk("IEND", "");
}

std::string Bitmap::Deflated() const {
    return Deflate(_pixels.data(), _pixels.size() * sizeof(Pixel), Z_BEST_SPEED);
}

Bitmap Bitmap::Inflate(int width, int height, std::string_view deflated) {
    Bitmap bitmap(width, height);
    uLongf length = bitmap._pixels.size() * sizeof(Pixel);
    if (uncompress(reinterpret_cast<Bytef*>(bitmap._pixels.data()), &length,
                   reinterpret_cast<const Bytef*>(deflated.data()), deflated.size()) != Z_OK) {
        throw BakeError("a picture in the cache is damaged");
    }
    return bitmap;
}

}  // namespace gh::bake
