#pragma once

#include <memory>
#include <unordered_map>

#include "engine/draw/draw_list.h"
#include "engine/draw/render/sdl_handles.h"

namespace gh {

// The textures of atlas and glyph pages, all with premultiplied alpha.
class Textures {
public:
    explicit Textures(SDL_Renderer& renderer) : _renderer(renderer) {}

    // Null for plain colour, and for a page that cannot be read.
    SDL_Texture* Of(const DrawList::Batch& batch);
    // Frees those whose page is gone.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const void> page;
        SdlHandle<SDL_Texture> texture;
        std::size_t uploadedGlyphs = 0;
    };

    SDL_Texture* Of(const std::shared_ptr<const AtlasPage>& page);
    SDL_Texture* Of(const GlyphPage& page);
    SdlHandle<SDL_Texture> Create(int width, int height, const std::vector<std::uint8_t>& rgba);

    SDL_Renderer& _renderer;
    std::unordered_map<const void*, Entry> _entries;
};

}  // namespace gh
