#pragma once

#include <span>
#include <tuple>
#include <vector>

#include "engine/draw/render/frame.h"
#include "engine/draw/render/renderer.h"
#include "engine/draw/render/textures.h"

namespace gh {

// Turns frames into SDL's draw calls.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer) : _renderer(&renderer), _textures(renderer) {}

    // Gets the frame's pictures ready: the last of the engine's own work.
    void Prepare(const Frame& frame) { _textures.Prepare(frame.List()); }
    // The frame that was prepared, into the renderer's current target and viewport.
    DrawStatistics Paint(const Frame& frame);
    // Makes `target` a texture of that size to draw into, unless it is one already.
    SDL_Texture* FitTarget(SdlHandle<SDL_Texture>& target, Vec2 size) const;

private:
    using Batches = std::span<const DrawList::Batch>;
    // All that the mask's picture depends on.
    struct MaskKey {
        Vec2 size{};
        std::vector<std::tuple<Sprite, Rect, std::size_t>> batches;
        std::vector<std::byte> vertices;

        bool operator==(const MaskKey&) const = default;
    };

    void PaintPass(const Frame& frame, const Frame::Pass& pass);
    void PaintMask(const Frame& frame, Batches shape);
    void PaintMasked(const Frame& frame, Batches batches);
    void PaintOnClear(SDL_Texture* target, const Frame& frame, Batches batches);
    void PaintBatches(const Frame& frame, Batches batches);
    void PaintQuads(std::size_t first, std::size_t end);
    void Fill(Color color);

    SDL_Renderer* _renderer;
    Textures _textures;
    SdlHandle<SDL_Texture> _mask;
    MaskKey _maskKey;
    SdlHandle<SDL_Texture> _layer;
    std::vector<int> _quadIndices;
    DrawStatistics _statistics;
};

}  // namespace gh
