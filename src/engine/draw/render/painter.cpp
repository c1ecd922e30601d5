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
    _statistics = {.quads = static_cast<int>(_textures.Quads().size()), .pictureBytes = _textures.Bytes()};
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
    for (Batches rest = all.subspan(pass.firstBatch, pass.endBatch - pass.firstBatch); !rest.empty();) {
        const MaskInteraction mask = rest.front().mask;
        const Batches run(rest.begin(),
                          std::ranges::find_if(rest, [&](auto& batch) { return batch.mask != mask; }));
        rest = rest.subspan(run.size());
        if (mask == MaskInteraction::None) {
            PaintBatches(frame, run);
            continue;
        }
        PaintMask(frame, shape);
        PaintMasked(frame, run);
    }
}

// The board's shape stays the same for most of a stage, so it is painted only when it changes.
void Painter::PaintMask(const Frame& frame, Batches shape) {
    MaskKey key{frame.Size()};
    for (const DrawList::Batch& batch : shape) {
        key.batches.emplace_back(batch.sprite, batch.clip, batch.vertexCount);
        const auto bytes =
            std::as_bytes(frame.List().Vertices().subspan(batch.firstVertex, batch.vertexCount));
        key.vertices.insert(key.vertices.end(), bytes.begin(), bytes.end());
    }
    if (key == _maskKey) return;
    _maskKey = std::move(key);
    SDL_Texture* const picture = SDL_GetRenderTarget(_renderer);
    PaintOnClear(FitTarget(_mask, frame.Size()), frame, shape);
    SDL_SetRenderTarget(_renderer, picture);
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
    const float height = frame.Size().y;
    while (!batches.empty()) {
        const Rect area = batches.front().clip;
        const Batches run(batches.begin(),
                          std::ranges::find_if(batches, [&](auto& batch) { return batch.clip != area; }));
        batches = batches.subspan(run.size());

        const SDL_Rect clip =
            PixelsBetween({area.min.x, height - area.Max().y}, {area.Max().x, height - area.min.y});
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(_renderer, &clip);
        PaintQuads(run.front().firstVertex / 4, (run.back().firstVertex + run.back().vertexCount) / 4);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

// One draw call for each stretch of them that shares a texture.
void Painter::PaintQuads(std::size_t first, std::size_t end) {
    const std::span<const Textures::Placed> quads = _textures.Quads();
    for (std::size_t next = first; first < end; first = next) {
        while (next < end && quads[next] == quads[first]) ++next;
        const auto [texture, isMissing] = quads[first];
        if (isMissing) continue;
        if (texture) SDL_SetTextureBlendMode(texture, PremultipliedBlend());

        const int count = static_cast<int>(next - first);
        for (int corner = static_cast<int>(_quadIndices.size()) / 6 * 4; corner < count * 4; corner += 4) {
            _quadIndices.insert(_quadIndices.end(),
                                {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
        }
        const DrawList::Vertex& vertex = _textures.Vertices()[first * 4];
        constexpr int kStride = sizeof(vertex);
        SDL_RenderGeometryRaw(_renderer, texture, &vertex.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(vertex.color.data()), kStride, &vertex.uv.x,
                              kStride, count * 4, _quadIndices.data(), count * 6, sizeof(int));
        ++_statistics.drawCalls;
    }
}

// A clear is the quicker way, but it would not keep to the viewport and spare the bars.
void Painter::Fill(Color color) {
    const auto byte = [](float value) { return static_cast<Uint8>(std::lround(Clamp01(value) * 255)); };
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, byte(color.r), byte(color.g), byte(color.b), 255);
    SDL_Rect viewport{};
    SDL_Rect whole{};
    SDL_RenderGetViewport(_renderer, &viewport);
    SDL_GetRendererOutputSize(_renderer, &whole.w, &whole.h);
    if (SDL_RectEquals(&viewport, &whole)) {
        SDL_RenderClear(_renderer);
    } else {
        SDL_RenderFillRect(_renderer, nullptr);
    }
    ++_statistics.drawCalls;
}

}  // namespace gh
