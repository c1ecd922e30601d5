#include "engine/draw/render/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace gh {
namespace {

SDL_BlendMode BlendOf(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode PremultipliedBlend() {
    return BlendOf(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_Rect PixelsBetween(Vec2 low, Vec2 high) {
    const glm::ivec2 from = glm::round(low);
    const glm::ivec2 to = glm::round(high);
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

SDL_Rect PixelsCovered(const Frame& frame, std::span<const DrawList::Batch> batches) {
    const std::size_t first = batches.front().firstVertex;
    const std::size_t end = batches.back().firstVertex + batches.back().vertexCount;
    Vec2 low = frame.Size();
    Vec2 high{};
    for (const DrawList::Vertex& vertex : frame.List().Vertices().subspan(first, end - first)) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return PixelsBetween(glm::max(low - 1.0f, Vec2{}), glm::min(high + 1.0f, frame.Size()));
}

}  // namespace

DrawStatistics Painter::Paint(const Frame& frame) {
    _statistics = {0, static_cast<int>(frame.List().Vertices().size() / 4)};
    _textures.Sweep();
    if (!frame.Passes().front().background) Fill(kBlack);
    for (const Frame::Pass& pass : frame.Passes()) PaintPass(frame, pass);
    return _statistics;
}

SDL_Texture* Painter::FitTarget(SdlHandle<SDL_Texture>& target, Vec2 size) const {
    const glm::ivec2 wanted = glm::max(size, Vec2{1, 1});
    glm::ivec2 present{};
    if (target) SDL_QueryTexture(target.get(), nullptr, nullptr, &present.x, &present.y);
    if (present != wanted) {
        target = OwnOrThrow(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                              wanted.x, wanted.y),
                            "Cannot make a render target");
    }
    return target.get();
}

void Painter::PaintPass(const Frame& frame, const Frame::Pass& pass) {
    if (pass.background) Fill(*pass.background);

    const Batches all = frame.List().Batches();
    const Batches shape = all.subspan(pass.firstMaskBatch, pass.firstBatch - pass.firstMaskBatch);
    SDL_Texture* const picture = SDL_GetRenderTarget(_renderer);
    bool isMaskPainted = false;
    for (Batches rest = all.subspan(pass.firstBatch, pass.endBatch - pass.firstBatch); !rest.empty();) {
        const MaskInteraction mask = rest.front().mask;
        const Batches run(rest.begin(),
                          std::ranges::find_if(rest, [&](auto& batch) { return batch.mask != mask; }));
        rest = rest.subspan(run.size());
        if (mask == MaskInteraction::None) {
            PaintBatches(frame, run);
            continue;
        }
        if (!std::exchange(isMaskPainted, true)) {
            PaintOnClear(FitTarget(_mask, frame.Size()), frame, shape);
            SDL_SetRenderTarget(_renderer, picture);
        }
        PaintMasked(frame, run);
    }
}

// SDL has no stencil: the run goes onto a clear layer, which is multiplied by the mask and laid on the
// picture.
void Painter::PaintMasked(const Frame& frame, Batches batches) {
    SDL_Texture* const picture = SDL_GetRenderTarget(_renderer);
    const SDL_Rect area = PixelsCovered(frame, batches);
    const auto copy = [&](SDL_Texture* texture, SDL_BlendMode blend) {
        SDL_SetTextureBlendMode(texture, blend);
        SDL_RenderCopy(_renderer, texture, &area, &area);
        ++_statistics.drawCalls;
    };

    PaintOnClear(FitTarget(_layer, frame.Size()), frame, batches);
    const bool isInside = batches.front().mask == MaskInteraction::Inside;
    copy(_mask.get(), BlendOf(SDL_BLENDFACTOR_ZERO,
                              isInside ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA));
    SDL_SetRenderTarget(_renderer, picture);
    copy(_layer.get(), PremultipliedBlend());
}

void Painter::PaintOnClear(SDL_Texture* target, const Frame& frame, Batches batches) {
    SDL_SetRenderTarget(_renderer, target);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    PaintBatches(frame, batches);
}

void Painter::PaintBatches(const Frame& frame, Batches batches) {
    SDL_SetRenderDrawBlendMode(_renderer, PremultipliedBlend());
    for (const DrawList::Batch& batch : batches) {
        SDL_Texture* texture = _textures.Of(batch);
        if (!texture && (batch.sprite || batch.glyphs)) continue;
        if (texture) SDL_SetTextureBlendMode(texture, PremultipliedBlend());

        const float height = frame.Size().y;
        const SDL_Rect clip = PixelsBetween({batch.clip.min.x, height - batch.clip.Max().y},
                                            {batch.clip.Max().x, height - batch.clip.min.y});
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(_renderer, &clip);

        const int vertexCount = static_cast<int>(batch.vertexCount);
        for (int first = static_cast<int>(_quadIndices.size()) / 6 * 4; first < vertexCount; first += 4) {
            _quadIndices.insert(_quadIndices.end(),
                                {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        const DrawList::Vertex& vertex = frame.List().Vertices()[batch.firstVertex];
        constexpr int kStride = sizeof(vertex);
        SDL_RenderGeometryRaw(_renderer, texture, &vertex.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(vertex.color.data()), kStride, &vertex.uv.x,
                              kStride, vertexCount, _quadIndices.data(), vertexCount / 4 * 6, sizeof(int));
        ++_statistics.drawCalls;
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

// Unlike a clear, this keeps to the viewport and so spares the bars.
void Painter::Fill(Color color) {
    const auto byte = [](float value) { return static_cast<Uint8>(std::lround(Clamp01(value) * 255)); };
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, byte(color.r), byte(color.g), byte(color.b), 255);
    SDL_RenderFillRect(_renderer, nullptr);
    ++_statistics.drawCalls;
}

}  // namespace gh
