#include "engine/draw/render/textures.h"

#include <SDL.h>

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <atomic>
#include <glm/geometric.hpp>

#include "engine/base/helper_threads.h"
#include "engine/base/log.h"
#include "engine/draw/list/glyph_page.h"
#include "engine/draw/list/pictures_ahead.h"
#include "engine/scene/world.h"

namespace gh {
namespace {

// Holds every picture of the board at once.
constexpr glm::ivec2 kSheetSize{2048, 3072};
constexpr int kMostPixelsOnSheet = 320 * 320;
// Beyond this, large pictures that are not on the screen are freed, the longest unused first.
constexpr std::size_t kOwnBytesKept = 32 << 20;
// Linear filtering is at its sharpest at two texels to a pixel, and sparkles well above that.
constexpr float kMostTexelsToAPixel = 2.3f;
// A frame makes the textures of its large pictures while they decode only when they come to this or less
// (8 MB).
constexpr std::int64_t kMostPixelsMadeBeside = 2 << 20;
// Less than this is decoded sooner than a thread is started.
constexpr int kPixelsWorthAThread = 1 << 17;
// Fewer are placed on the calling thread alone.
constexpr std::size_t kQuadsWorthAThread = 1000;
// About half a second of frames that load no picture and make no glyph.
constexpr int kQuietFramesForSpare = 30;
// Pictures read ahead at once, at most.
constexpr std::size_t kMostReadings = 4;
// Some seconds of frames, after which a picture read ahead and not yet wanted is let go.
constexpr std::int64_t kFramesAReadingWaits = 300;

SdlHandle<SDL_Texture> CreateTexture(SDL_Renderer& renderer, glm::ivec2 size) {
    SdlHandle<SDL_Texture> texture(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    if (!texture) {
        LogError("Cannot make a texture of {}x{}: {}", size.x, size.y, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void Write(SDL_Texture* texture, glm::ivec2 corner, glm::ivec2 size, const void* rgba) {
    const SDL_Rect place{corner.x, corner.y, size.x, size.y};
    SDL_UpdateTexture(texture, &place, rgba, size.x * 4);
}

// A larger picture gets a texture of its own.
bool FitsOnSheet(glm::ivec2 size) {
    return std::int64_t{size.x} * size.y <= kMostPixelsOnSheet;
}

// By the side that is shrunk the least, so that a squashed picture stays sharp along the other.
int HalvingsFor(const DrawList::Vertex* quad, const AtlasPage& page, int most) {
    const auto texelsToAPixel = [&](const DrawList::Vertex& to) {
        return glm::length((to.uv - quad->uv) * Vec2(page.width, page.height)) /
               std::max(glm::length(to.position - quad->position), 1e-3f);
    };
    float density = std::min(texelsToAPixel(quad[1]), texelsToAPixel(quad[3]));
    int halvings = 0;
    for (; halvings < most && density > kMostTexelsToAPixel; ++halvings) density /= 2;
    return halvings;
}

}  // namespace

// The texture that small pictures share. It only fills, until it is emptied as a whole.
class Textures::Sheet {
public:
    explicit Sheet(SDL_Renderer& renderer) : _texture(CreateTexture(renderer, kSheetSize)) { Empty(); }

    SDL_Texture* Texture() const { return _texture.get(); }
    int UsedPixels() const { return _usedPixels; }

    void Empty() {
        stbrp_init_target(&_packer, kSheetSize.x, kSheetSize.y, _nodes.data(), kSheetSize.x);
        stbrp_setup_heuristic(&_packer, STBRP_HEURISTIC_Skyline_BF_sortHeight);
        _usedPixels = 0;
    }

    // Gives its top left corner; none when it is too large, or there is no room.
    std::optional<glm::ivec2> Add(const Pixels& pixels) {
        if (!_texture || !FitsOnSheet(pixels.size)) return std::nullopt;
        stbrp_rect rect{.w = pixels.size.x + 2, .h = pixels.size.y + 2};
        if (stbrp_pack_rects(&_packer, &rect, 1) == 0) return std::nullopt;
        Write(_texture.get(), {rect.x, rect.y}, {rect.w, rect.h}, pixels.WithBorder().rgba.data());
        _usedPixels += rect.w * rect.h;
        return glm::ivec2{rect.x + 1, rect.y + 1};
    }

private:
    SdlHandle<SDL_Texture> _texture;
    stbrp_context _packer{};
    std::array<stbrp_node, kSheetSize.x> _nodes{};
    int _usedPixels = 0;
};

Textures::Textures(SDL_Renderer& renderer, HelperThreads* helpers) : _renderer(renderer), _helpers(helpers) {}

Textures::~Textures() = default;

void Textures::Prepare(const DrawList& list) {
    ++_now;
    Sweep();
    // How large these will be drawn is not known, so they are made at every size. Held until they are.
    const std::vector<std::shared_ptr<const AtlasPage>> ahead = PicturesAhead::Instance().Take();
    for (const auto& page : ahead) {
        for (int halvings = 0; halvings < kSizes; ++halvings) Use(page, halvings);
    }
    _vertices = list.Vertices();
    _uvs.resize(_vertices.size());
    const std::size_t quadCount = _vertices.size() / 4;
    _quads.assign(quadCount, {});
    _pictureOfQuad.assign(quadCount, nullptr);
    _halvingsOfQuad.resize(quadCount);
    _batchPictures.clear();
    for (const DrawList::Batch& batch : list.Batches()) {
        SDL_Texture* const glyphs = batch.glyphs ? Of(*batch.glyphs) : nullptr;
        _batchPictures.push_back({.firstQuad = batch.firstVertex / 4,
                                  .endQuad = (batch.firstVertex + batch.vertexCount) / 4,
                                  .page = batch.sprite.Page().get(),
                                  .glyphs = {glyphs, batch.glyphs && !glyphs}});
    }
    // The sizes that each batch's quads are drawn at, and then their pictures. The quads of a batch share a
    // page, and mostly a size too.
    ForStretches(_helpers, quadCount, kQuadsWorthAThread, [&](std::size_t first, std::size_t end) {
        ForBatchesOf(first, end, [&](BatchPictures& batch, std::size_t from, std::size_t to) {
            if (!batch.page) return;
            unsigned sizes = 0;
            for (std::size_t quad = from; quad < to; ++quad) {
                const int halvings = HalvingsFor(&_vertices[quad * 4], *batch.page, kSizes - 1);
                _halvingsOfQuad[quad] = halvings;
                sizes |= 1u << halvings;
            }
            std::atomic_ref(batch.sizes).fetch_or(sizes, std::memory_order_relaxed);
        });
    });
    for (std::size_t i = 0; i < _batchPictures.size(); ++i) {
        BatchPictures& batch = _batchPictures[i];
        for (int halvings = 0; halvings < kSizes; ++halvings) {
            if (batch.sizes & 1u << halvings)
                batch.bySize.at(halvings) = &Use(list.Batches()[i].sprite.Page(), halvings);
        }
    }
    _quietFrames = _wanted.empty() && !_hasNewGlyphs ? std::min(_quietFrames + 1, kQuietFramesForSpare) : 0;
    _hasNewGlyphs = false;
    LoadWanted();
    // Once this frame has taken what it wanted, so that what is left over has not been wanted yet.
    ReadAhead(PicturesAhead::Instance().TakeFollowing());
    FreeOldest();
    // Making a texture as large as a glyph page is slow, and the frame that fills a page is mostly one that
    // opens a window full of text; so the next page's is made ahead, once the screen has been still for a
    // while. A frame that merely loads nothing may be the one that makes a window.
    if (_quietFrames >= kQuietFramesForSpare && !_spareGlyphTexture && !_glyphs.empty()) {
        _spareGlyphTexture = CreateTexture(_renderer, glm::ivec2{GlyphPage::kSide});
        // One that cannot be made is tried again after as long.
        _quietFrames = 0;
    }

    ForStretches(_helpers, quadCount, kQuadsWorthAThread, [&](std::size_t first, std::size_t end) {
        ForBatchesOf(first, end, [&](const BatchPictures& batch, std::size_t from, std::size_t to) {
            for (std::size_t quad = from; quad < to; ++quad) {
                const Picture* picture =
                    batch.page ? batch.bySize.at(static_cast<std::size_t>(_halvingsOfQuad[quad])) : nullptr;
                _pictureOfQuad[quad] = picture;
                _quads[quad] = picture ? Placed{picture->texture, !picture->texture} : batch.glyphs;
            }
        });
        for (std::size_t vertex = first * 4; vertex < end * 4; ++vertex) {
            const Picture* picture = _pictureOfQuad[vertex / 4];
            const Vec2 uv = _vertices[vertex].uv;
            _uvs[vertex] = picture ? picture->uv.min + picture->uv.size * uv : uv;
        }
    });
    ListOwnQuads();
}

// Few batches have a picture of their own, and only theirs are looked through.
void Textures::ListOwnQuads() {
    _ownQuads.clear();
    for (const BatchPictures& batch : _batchPictures) {
        if (std::ranges::none_of(batch.bySize,
                                 [](const Picture* picture) { return picture && picture->own; }))
            continue;
        for (std::size_t quad = batch.firstQuad; quad < batch.endQuad; ++quad) {
            if (_pictureOfQuad[quad]->own) _ownQuads.push_back(quad);
        }
    }
}

template <class Work>
void Textures::ForBatchesOf(std::size_t first, std::size_t end, const Work& work) {
    // The first batch that ends after `first`.
    auto batch = std::ranges::upper_bound(_batchPictures, first, {}, &BatchPictures::endQuad);
    for (; batch != _batchPictures.end() && batch->firstQuad < end; ++batch) {
        const std::size_t from = std::max(batch->firstQuad, first);
        const std::size_t to = std::min(batch->endQuad, end);
        if (from < to) work(*batch, from, to);
    }
}

std::size_t Textures::Bytes() const {
    return _ownBytes + (_sheet ? std::size_t{4} * _sheet->UsedPixels() : 0);
}

// A crowded sheet is emptied only between scenes, where decoding a whole screen anew is not felt.
void Textures::Sweep() {
    Node* const scene = &World::Current().ActiveScene();
    const bool emptiesSheet = std::exchange(_scene, scene) != scene && _sheet &&
                              _sheet->UsedPixels() > kSheetSize.x * kSheetSize.y / 2;
    if (emptiesSheet) _sheet->Empty();

    // One pass, since the walk alone is felt in a busy frame.
    for (auto entry = _pictures.begin(); entry != _pictures.end();) {
        PagePictures& pictures = entry->second;
        if (!emptiesSheet && !pictures.page.expired()) {
            ++entry;
            continue;
        }
        for (std::optional<Picture>& picture : pictures.byHalvings) {
            if (picture) _ownBytes -= picture->ownBytes;
        }
        entry = _pictures.erase(entry);
    }
    std::erase_if(_readings, [&](const Reading& reading) {
        return reading.page.expired() || _now - reading.asked > kFramesAReadingWaits;
    });
    for (auto entry = _glyphs.begin(); entry != _glyphs.end();) {
        if (!entry->second.page.expired()) {
            ++entry;
            continue;
        }
        if (!_spareGlyphTexture) _spareGlyphTexture = std::move(entry->second.texture);
        entry = _glyphs.erase(entry);
    }
}

void Textures::FreeOldest() {
    while (_ownBytes > kOwnBytesKept) {
        std::optional<Picture>* oldest = nullptr;
        for (auto& [page, pictures] : _pictures) {
            for (std::optional<Picture>& picture : pictures.byHalvings) {
                const std::int64_t toBeat = oldest ? (*oldest)->lastUse : _now;
                if (picture && picture->own && picture->lastUse < toBeat) oldest = &picture;
            }
        }
        if (!oldest) return;
        _ownBytes -= (*oldest)->ownBytes;
        oldest->reset();
    }
}

Textures::Picture& Textures::Use(const std::shared_ptr<const AtlasPage>& page, int halvings) {
    const auto [entry, isNew] = _pictures.try_emplace(page.get());
    if (isNew) entry->second.page = page;
    std::optional<Picture>& picture = entry->second.byHalvings[halvings];
    if (!picture) _wanted.push_back({page.get(), halvings, &picture.emplace(Picture{})});
    picture->lastUse = _now;
    return *picture;
}

// Where the next page of a flipbook will be drawn as its present one is, it is read on a worker.
void Textures::ReadAhead(const std::vector<PicturesAhead::Following>& following) {
    for (const auto& [shown, next] : following) {
        const auto present = _pictures.find(shown.get());
        if (present == _pictures.end()) continue;
        const auto made = _pictures.find(next.get());
        for (int halvings = 0; halvings < kSizes; ++halvings) {
            const std::optional<Picture>& picture = present->second.byHalvings.at(halvings);
            if (!picture || picture->lastUse != _now) continue;
            if (made != _pictures.end() && made->second.byHalvings.at(halvings)) continue;
            if (ReadingOf(*next, halvings) != _readings.end()) continue;
            if (_readings.size() >= kMostReadings) {
                // A flipbook that was sent to another frame leaves what it asked for unwanted. The oldest
                // reading that is done makes room, and letting it go waits for nothing.
                const auto done =
                    std::ranges::find_if(_readings, [](const Reading& one) { return one.task.IsDone(); });
                if (done == _readings.end()) continue;
                _readings.erase(done);
            }
            auto pixels = std::make_shared<Pixels>();
            WorkerTask task([next, halvings, pixels] { *pixels = Pixels::Of(*next, halvings); });
            _readings.push_back({next, halvings, _now, std::move(pixels), std::move(task)});
        }
    }
}

std::vector<Textures::Reading>::iterator Textures::ReadingOf(const AtlasPage& page, int halvings) {
    return std::ranges::find_if(_readings, [&](const Reading& one) {
        return one.halvings == halvings && one.page.lock().get() == &page;
    });
}

std::optional<Textures::Reading> Textures::TakeReading(const Wanted& wanted) {
    const auto reading = ReadingOf(*wanted.page, wanted.halvings);
    if (reading == _readings.end()) return std::nullopt;
    Reading taken = std::move(*reading);
    _readings.erase(reading);
    return taken;
}

// The frame has to wait for its pictures, so a few threads decode them side by side, the largest first, and
// those that were read ahead are waited for after that.
void Textures::LoadWanted() {
    std::vector<Wanted> wanted = std::exchange(_wanted, {});
    const auto pixelsOf = [](const Wanted& one) { return std::int64_t{one.page->width} * one.page->height; };
    std::ranges::stable_sort(wanted, std::greater(), pixelsOf);

    std::vector<std::size_t> unread;
    std::vector<std::pair<std::size_t, Reading>> read;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (std::optional<Reading> reading = TakeReading(wanted[i])) {
            read.emplace_back(i, std::move(*reading));
        } else {
            unread.push_back(i);
        }
    }
    std::vector<Pixels> decoded(wanted.size());
    const auto decode = [&](std::size_t i) {
        const Wanted& one = wanted[unread[i]];
        decoded[unread[i]] = Pixels::Of(*one.page, one.halvings);
    };
    // A picture too large for the sheet gets a texture of its own, which the driver clears as it makes it: in
    // software, that takes a third as long as decoding the picture or more. So the calling thread makes those
    // while the helpers decode, and then joins them; but they are then held beside all the decoded pixels,
    // so not in a frame that has many, such as a scene's first.
    std::vector<glm::ivec2> ownSizes(wanted.size());  // none for those that go on the sheet
    std::int64_t ownPixels = 0;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const glm::ivec2 size = Pixels::SizeOf(*wanted[i].page, wanted[i].halvings);
        if (FitsOnSheet(size)) continue;
        ownSizes[i] = size;
        ownPixels += std::min(std::int64_t{size.x} * size.y, kMostPixelsMadeBeside + 1);
    }
    std::vector<SdlHandle<SDL_Texture>> made(wanted.size());
    const auto make = [&] {
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            if (ownSizes[i] != glm::ivec2{}) made[i] = CreateTexture(_renderer, ownSizes[i]);
        }
    };
    // As many as the pictures from `first` on are worth.
    const auto helpersFor = [&](std::size_t first) {
        std::int64_t sharable = 0;
        for (std::size_t i = first; i < unread.size(); ++i) sharable += pixelsOf(wanted[unread[i]]);
        return static_cast<int>(std::min<std::int64_t>(sharable / kPixelsWorthAThread, _helpers->Count()));
    };
    if (!_helpers) {
        for (std::size_t i = 0; i < unread.size(); ++i) decode(i);
    } else if (ownPixels > 0 && ownPixels <= kMostPixelsMadeBeside) {
        _helpers->ForEachBeside(unread.size(), decode, make, helpersFor(0));
    } else {
        _helpers->ForEach(unread.size(), decode, helpersFor(1));
    }
    for (auto& [i, reading] : read) {
        reading.task.Wait();
        decoded[i] = reading.task.Failure().empty() ? std::move(*reading.pixels)
                                                    : Pixels::Of(*wanted[i].page, wanted[i].halvings);
    }
    for (std::size_t i = 0; i < wanted.size(); ++i)
        Upload(wanted[i], std::exchange(decoded[i], {}), std::move(made[i]));
}

void Textures::Upload(const Wanted& wanted, const Pixels& pixels, SdlHandle<SDL_Texture> made) {
    if (pixels.rgba.empty()) return;
    glm::ivec2 madeSize{};
    if (made && (SDL_QueryTexture(made.get(), nullptr, nullptr, &madeSize.x, &madeSize.y) != 0 ||
                 madeSize != pixels.size)) {
        made.reset();
    }
    if (!_sheet) _sheet = std::make_unique<Sheet>(_renderer);
    Picture& picture = *wanted.picture;
    // Less than the pixels' size where an odd side was halved.
    const Vec2 extent =
        Vec2(wanted.page->width, wanted.page->height) / static_cast<float>(1 << wanted.halvings);
    if (const std::optional<glm::ivec2> corner = _sheet->Add(pixels)) {
        picture.texture = _sheet->Texture();
        picture.uv = {Vec2(*corner) / Vec2(kSheetSize), extent / Vec2(kSheetSize)};
    } else if ((picture.own = made ? std::move(made) : CreateTexture(_renderer, pixels.size))) {
        picture.texture = picture.own.get();
        picture.uv = {{}, extent / Vec2(pixels.size)};
        picture.ownBytes = pixels.rgba.size();
        _ownBytes += picture.ownBytes;
        Write(picture.texture, {}, pixels.size, pixels.rgba.data());
        // Every pixel of those rows is opaque, to both sides of the texture.
        const Pixels::Rows rows = pixels.opaqueRows;
        if (rows.count > 0) {
            const auto height = static_cast<float>(pixels.size.y);
            picture.opaqueUv = {{0, static_cast<float>(rows.first) / height},
                                {1, static_cast<float>(rows.count) / height}};
        }
    }
}

Rect Textures::OpaqueUvOf(std::size_t quad) const {
    const Picture* picture = quad < _pictureOfQuad.size() ? _pictureOfQuad[quad] : nullptr;
    return picture ? picture->opaqueUv : Rect{};
}

SDL_Texture* Textures::Of(const GlyphPage& page) {
    constexpr int kSide = GlyphPage::kSide;
    GlyphTexture& entry = _glyphs[&page];
    if (entry.page.expired()) {
        entry = {page.weak_from_this(), _spareGlyphTexture ? std::move(_spareGlyphTexture)
                                                           : CreateTexture(_renderer, glm::ivec2{kSide})};
    }
    const auto added = page.Entries().subspan(entry.uploadedGlyphs);
    _hasNewGlyphs |= !added.empty();
    // A texture holds anything when it is made or handed on, and filtering reads the texels just beyond a
    // glyph, so the rows down to the one below the new glyphs are cleared first. The page fills from the top,
    // and so is cleared a band at a time.
    int clearTo = entry.clearedRows;
    for (const GlyphPage::Entry& glyph : added)
        clearTo = std::max(clearTo, std::min(glyph.y + glyph.picture.height + 1, kSide));
    if (clearTo > entry.clearedRows) {
        const std::vector<std::uint32_t> clear(std::size_t{kSide} * (clearTo - entry.clearedRows));
        Write(entry.texture.get(), {0, entry.clearedRows}, {kSide, clearTo - entry.clearedRows},
              clear.data());
        entry.clearedRows = clearTo;
    }
    std::vector<std::uint32_t> pixels;
    for (const auto& [x, y, picture] : added) {
        pixels.clear();
        for (const std::uint8_t value : picture.values) pixels.push_back(value * 0x01010101u);
        Write(entry.texture.get(), {x, y}, {picture.width, picture.height}, pixels.data());
    }
    entry.uploadedGlyphs = page.Entries().size();
    return entry.texture.get();
}

}  // namespace gh
