#pragma once

#include <span>
#include <vector>

#include "engine/draw/render/frame.h"
#include "engine/draw/render/textures.h"
#include "engine/draw/renderer.h"

namespace gh {

// Turns frames into SDL's draw calls.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer) : _renderer(&renderer), _textures(renderer) {}

    // Into the renderer's current target and viewport.
    DrawStatistics Paint(const Frame& frame);
    // Makes `target` a texture of that size to draw into, unless it is one already.
    SDL_Texture* FitTarget(SdlHandle<SDL_Texture>& target, Vec2 size) const;

private:
    using Batches = std::span<const DrawList::Batch>;

    void PaintPass(const Frame& frame, const Frame::Pass& pass);
    void PaintMasked(const Frame& frame, Batches batches);
    void PaintOnClear(SDL_Texture* target, const Frame& frame, Batches batches);
    void PaintBatches(const Frame& frame, Batches batches);
    void Fill(Color color);

    SDL_Renderer* _renderer;
    Textures _textures;
    SdlHandle<SDL_Texture> _mask;
    SdlHandle<SDL_Texture> _layer;
    std::vector<int> _quadIndices;
    DrawStatistics _statistics;
};

}  // namespace gh
