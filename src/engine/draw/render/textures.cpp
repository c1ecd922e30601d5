#include "engine/draw/render/textures.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include "engine/base/log.h"
#include "engine/draw/glyph_page.h"

namespace gh {
namespace {

// Smaller levels would mix neighbours in the atlas.
constexpr int kSmallestMipLevel = 2;
// Leans toward the larger level: plain trilinear filtering looks soft.
constexpr float kMipBias = -0.6f;

void Premultiply(std::vector<std::uint8_t>& rgba) {
    for (std::uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>((pixel[i] * alpha + 127) / 255);
    }
}

template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// SDL has no mipmaps of its own, and without them art that is shown at a third of its size sparkles.
void AddMipmaps(SDL_Texture& texture) {
    auto* generate = GlFunction<void(GLenum)>("glGenerateMipmap");
    auto* set = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    if (!generate || !set || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return;
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipLevel);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
    generate(GL_TEXTURE_2D);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    SDL_GL_UnbindTexture(&texture);
}

}  // namespace

SDL_Texture* Textures::Of(const DrawList::Batch& batch) {
    if (batch.glyphs) return Of(*batch.glyphs);
    return batch.sprite.Page() ? Of(batch.sprite.Page()) : nullptr;
}

void Textures::Sweep() {
    std::erase_if(_entries, [](const auto& entry) { return entry.second.page.expired(); });
}

SDL_Texture* Textures::Of(const std::shared_ptr<const AtlasPage>& page) {
    Entry& entry = _entries[page.get()];
    if (entry.page.expired()) {
        std::vector<std::uint8_t> rgba = page->Decode();
        Premultiply(rgba);
        entry = {page, rgba.empty() ? nullptr : Create(page->width, page->height, rgba)};
        if (entry.texture) AddMipmaps(*entry.texture);
    }
    return entry.texture.get();
}

SDL_Texture* Textures::Of(const GlyphPage& page) {
    constexpr int kSide = GlyphPage::kSide;
    Entry& entry = _entries[&page];
    if (entry.page.expired()) {
        entry = {page.weak_from_this(), Create(kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4))};
    }
    std::vector<std::uint32_t> pixels;
    for (const auto& [x, y, picture] : page.Entries().subspan(entry.uploadedGlyphs)) {
        pixels.clear();
        for (const std::uint8_t value : picture.values) pixels.push_back(value * 0x01010101u);
        const SDL_Rect place{x, y, picture.width, picture.height};
        SDL_UpdateTexture(entry.texture.get(), &place, pixels.data(), picture.width * 4);
    }
    entry.uploadedGlyphs = page.Entries().size();
    return entry.texture.get();
}

SdlHandle<SDL_Texture> Textures::Create(int width, int height, const std::vector<std::uint8_t>& rgba) {
    SdlHandle<SDL_Texture> texture(
        SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) {
        LogError("Cannot make a texture of {}x{}: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture.get(), nullptr, rgba.data(), width * 4);
    return texture;
}

}  // namespace gh
