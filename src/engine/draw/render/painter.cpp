#include "engine/draw/render/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <utility>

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

// In the picture's pixels, from the top left.
SDL_Rect ClipOf(const Rect& area, float height) {
    return PixelsBetween({area.min.x, height - area.Max().y}, {area.Max().x, height - area.min.y});
}

// The least and the most of the quad's corners, on each axis.
std::pair<Vec2, Vec2> BoundsOf(std::span<const DrawList::Vertex> quad) {
    Vec2 low = quad[0].position;
    Vec2 high = low;
    for (const DrawList::Vertex& vertex : quad.subspan(1)) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {low, high};
}

// The pixels whose middles a quad may cover, within its clip.
SDL_Rect PixelsOf(std::span<const DrawList::Vertex> quad, const SDL_Rect& clip) {
    auto [low, high] = BoundsOf(quad);
    // Far off, a corner would not fit an int.
    const Vec2 least(clip.x, clip.y);
    const Vec2 most = least + Vec2(clip.w, clip.h);
    low = glm::clamp(low, least, most);
    high = glm::clamp(high, least, most);
    const glm::ivec2 from = glm::floor(low);
    const glm::ivec2 to = glm::ceil(high);
    const SDL_Rect box{from.x, from.y, to.x - from.x, to.y - from.y};
    SDL_Rect within{};
    return SDL_IntersectRect(&box, &clip, &within) ? within : SDL_Rect{};
}

// Quads smaller than this on either side are drawn even when hidden: few are, and each costs little.
constexpr int kLeastHiddenSide = 128;
// Beyond these, the search for a cover gives up and the quad is drawn.
constexpr std::size_t kMostOpaqueQuads = 16;
constexpr std::size_t kMostUncoveredPieces = 64;
// A quad that is mostly covered is drawn only where it is not, in as many pieces as this at most.
constexpr std::size_t kMostTrimmedPieces = 4;

// What the rectangles leave of the box, each taken off what is left of it in turn; none once that is in too
// many pieces.
std::optional<std::vector<SDL_Rect>> Uncovered(const SDL_Rect& box, std::span<const SDL_Rect> cover) {
    std::vector<SDL_Rect> left{box};
    std::vector<SDL_Rect> next;
    for (const SDL_Rect& piece : cover) {
        next.clear();
        for (const SDL_Rect& rect : left) {
            SDL_Rect common{};
            if (!SDL_IntersectRect(&rect, &piece, &common)) {
                next.push_back(rect);
                continue;
            }
            // What lies above, below, left and right of the common part.
            const int bottom = rect.y + rect.h;
            const int commonBottom = common.y + common.h;
            const SDL_Rect around[] = {
                {rect.x, rect.y, rect.w, common.y - rect.y},
                {rect.x, commonBottom, rect.w, bottom - commonBottom},
                {rect.x, common.y, common.x - rect.x, common.h},
                {common.x + common.w, common.y, rect.x + rect.w - common.x - common.w, common.h}};
            for (const SDL_Rect& part : around) {
                if (!SDL_RectEmpty(&part)) next.push_back(part);
            }
        }
        left.swap(next);
        if (left.empty()) break;
        if (left.size() > kMostUncoveredPieces) return {};
    }
    return left;
}

int AreaOf(std::span<const SDL_Rect> rects) {
    int area = 0;
    for (const SDL_Rect& rect : rects) area += rect.w * rect.h;
    return area;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (SDL_RectEmpty(&a)) return b;
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

}  // namespace

DrawStatistics Painter::Paint(const Frame& frame) {
    const auto start = std::chrono::steady_clock::now();
    _statistics = {.quads = static_cast<int>(_textures.Quads().size()), .pictureBytes = _textures.Bytes()};
    _inSdl = {};
    _fates.assign(_textures.Quads().size(), Fate::Drawn);
    _trimmed.clear();
    if (!_isPlainDrawingReady) ReadyPlainDrawing();
    if (!frame.Passes().front().background) Fill(kBlack);
    for (const Frame::Pass& pass : frame.Passes()) PaintPass(frame, pass);
    _statistics.choosing = std::chrono::steady_clock::now() - start - _inSdl;
    return _statistics;
}

// OpenGL makes its code for a kind of drawing when that kind is first drawn, which in software takes some
// milliseconds. A quad of plain colour is first wanted by the dim behind the first popup, so the first frame
// draws one, clear and under all else, to have that done while the game starts. It is not one of the
// frame's draws.
void Painter::ReadyPlainDrawing() {
    constexpr int kCorners = 3;
    const SDL_Vertex corners[kCorners]{{{0, 0}, {}, {}}, {{4, 0}, {}, {}}, {{0, 4}, {}, {}}};
    InSdl([&] {
        SDL_SetRenderDrawBlendMode(_renderer, PremultipliedBlend());
        SDL_RenderGeometry(_renderer, nullptr, corners, kCorners, nullptr, 0);
    });
    _isPlainDrawingReady = true;
}

void Painter::InSdl(const std::function<void()>& calls) {
    const auto start = std::chrono::steady_clock::now();
    calls();
    _inSdl += std::chrono::steady_clock::now() - start;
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
    Batches rest = all.subspan(pass.firstBatch, pass.endBatch - pass.firstBatch);
    LeaveOutHidden(frame, rest);
    const bool isMasked =
        std::ranges::any_of(rest, [](auto& batch) { return batch.mask != MaskInteraction::None; });
    if (isMasked || !shape.empty()) KeepMask(frame, shape, isMasked);
    while (!rest.empty()) {
        const MaskInteraction mask = rest.front().mask;
        const Batches run(rest.begin(),
                          std::ranges::find_if(rest, [&](auto& batch) { return batch.mask != mask; }));
        rest = rest.subspan(run.size());
        if (mask == MaskInteraction::None) {
            PaintBatches(frame, run);
        } else {
            PaintMasked(frame, run);
        }
    }
}

// In software every pixel drawn costs, and a large picture may lie wholly under opaque ones, as a room's
// background does under its walls and floor: such a quad is left out. Only large pictures, those with
// textures of their own, are looked at, and only where they are not masked: from the last back, each against
// the opaque pixels of those drawn after it. A frame holds a few of them among thousands of quads.
void Painter::LeaveOutHidden(const Frame& frame, Batches batches) {
    const float height = frame.Size().y;
    const std::span<const DrawList::Vertex> vertices = _textures.Vertices();
    const std::span<const std::size_t> own = _textures.OwnQuads();
    _opaque.clear();
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->mask != MaskInteraction::None) continue;
        const auto first = std::ranges::lower_bound(own, batch->firstVertex / 4);
        const auto end = std::ranges::lower_bound(own, (batch->firstVertex + batch->vertexCount) / 4);
        if (first == end) continue;
        const SDL_Rect clip = ClipOf(batch->clip, height);
        if (SDL_RectEmpty(&clip)) continue;
        for (auto at = end; at-- != first;) {
            const std::size_t quad = *at;
            const std::span<const DrawList::Vertex> corners = vertices.subspan(quad * 4, 4);
            const Vec2 diagonal = glm::abs(corners[2].position - corners[0].position);
            if (!_opaque.empty() && std::max(diagonal.x, diagonal.y) >= kLeastHiddenSide) {
                const SDL_Rect box = PixelsOf(corners, clip);
                if (box.w >= kLeastHiddenSide && box.h >= kLeastHiddenSide) LeaveOutCovered(quad, box);
            }
            if (_opaque.size() < kMostOpaqueQuads) {
                if (const std::optional<SDL_Rect> opaque = OpaquePixelsOf(quad, clip))
                    _opaque.push_back(*opaque);
            }
        }
    }
}

void Painter::LeaveOutCovered(std::size_t quad, const SDL_Rect& box) {
    std::optional<std::vector<SDL_Rect>> uncovered = Uncovered(box, _opaque);
    if (!uncovered) return;
    if (uncovered->empty()) {
        _fates[quad] = Fate::Hidden;
    } else if (uncovered->size() <= kMostTrimmedPieces && AreaOf(*uncovered) * 2 <= box.w * box.h) {
        _fates[quad] = Fate::Trimmed;
        _trimmed.push_back({quad, std::move(*uncovered)});
    } else {
        return;
    }
    ++_statistics.coveredQuads;
}

// Known only of a picture that has a texture of its own, drawn whole or in part with no turn and at no
// colour's alpha, where the rows of it that are opaque lie.
std::optional<SDL_Rect> Painter::OpaquePixelsOf(std::size_t quad, const SDL_Rect& clip) const {
    const Rect opaqueUv = _textures.OpaqueUvOf(quad);
    const auto [texture, isMissing] = _textures.Quads()[quad];
    if (opaqueUv.size.x <= 0 || opaqueUv.size.y <= 0 || !texture || isMissing) return {};
    const std::span<const DrawList::Vertex> corners = _textures.Vertices().subspan(quad * 4, 4);
    const std::span<const Vec2> uvs = _textures.Uvs().subspan(quad * 4, 4);
    if (std::ranges::any_of(corners, [](const DrawList::Vertex& corner) { return corner.color[3] != 255; }))
        return {};
    const auto [low, high] = BoundsOf(corners);
    if (high.x <= low.x || high.y <= low.y) return {};
    // Each corner at a corner of the box, no two at one, and each axis of the texture along one of the
    // screen's.
    unsigned boxCorners = 0;
    for (const DrawList::Vertex& corner : corners) {
        boxCorners |= 1u << ((corner.position.x == high.x ? 1 : 0) + (corner.position.y == high.y ? 2 : 0));
    }
    if (boxCorners != 0b1111) return {};
    Vec2 uvAtLow{};
    Vec2 uvAtHigh{};
    for (int axis = 0; axis < 2; ++axis) {
        std::optional<float> atLow;
        std::optional<float> atHigh;
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            const float at = corners[corner].position[axis];
            if (at != low[axis] && at != high[axis]) return {};
            std::optional<float>& uv = at == low[axis] ? atLow : atHigh;
            if (uv && *uv != uvs[corner][axis]) return {};
            uv = uvs[corner][axis];
        }
        if (!atLow || !atHigh || *atLow == *atHigh) return {};
        uvAtLow[axis] = *atLow;
        uvAtHigh[axis] = *atHigh;
    }
    glm::ivec2 texels{};
    if (SDL_QueryTexture(texture, nullptr, nullptr, &texels.x, &texels.y) != 0) return {};
    const Vec2 pixelsPerUv = (high - low) / (uvAtHigh - uvAtLow);
    // A quad whose width or height is past any float, as under too large a scale, covers nothing to count on.
    if (!std::isfinite(pixelsPerUv.x) || !std::isfinite(pixelsPerUv.y)) return {};
    // Within the texture, filtering mixes in the texels half a texel from a pixel's middle; at its edges it
    // repeats the edge.
    const Vec2 halfTexel = glm::abs(pixelsPerUv) / Vec2(texels) * 0.5f;
    glm::ivec2 first{};
    glm::ivec2 end{};
    for (int axis = 0; axis < 2; ++axis) {
        const auto toPixels = [&](float uv) { return low[axis] + (uv - uvAtLow[axis]) * pixelsPerUv[axis]; };
        const float atMin = toPixels(opaqueUv.min[axis]);
        const float atMax = toPixels(opaqueUv.Max()[axis]);
        const float inMin = opaqueUv.min[axis] > 0 ? halfTexel[axis] : 0;
        const float inMax = opaqueUv.Max()[axis] < 1 ? halfTexel[axis] : 0;
        // The texture may be drawn turned over.
        const bool isTurned = atMin > atMax;
        const float from = std::max(isTurned ? atMax + inMax : atMin + inMin, low[axis]);
        const float to = std::min(isTurned ? atMin - inMin : atMax - inMax, high[axis]);
        // Whole pixels whose middles lie within; far off, a corner would not fit an int.
        const auto least = static_cast<float>(axis == 0 ? clip.x : clip.y);
        const float most = least + static_cast<float>(axis == 0 ? clip.w : clip.h);
        first[axis] = static_cast<int>(std::clamp(std::ceil(from), least, most));
        end[axis] = static_cast<int>(std::clamp(std::floor(to), least, most));
    }
    const SDL_Rect opaque{first.x, first.y, end.x - first.x, end.y - first.y};
    if (SDL_RectEmpty(&opaque)) return {};
    return opaque;
}

// The board's shape stays the same for most of a stage, so it is painted only when it changes. Once it has
// held still for a frame, even before anything is kept to it, it is read back, so that runs need the layer
// only for what lies across its edge.
void Painter::KeepMask(const Frame& frame, Batches shape, bool isNeeded) {
    MaskKey key{frame.Size()};
    for (const DrawList::Batch& batch : shape) {
        key.batches.emplace_back(batch.sprite, batch.clip, batch.vertexCount);
        const auto bytes =
            std::as_bytes(frame.List().Vertices().subspan(batch.firstVertex, batch.vertexCount));
        key.vertices.insert(key.vertices.end(), bytes.begin(), bytes.end());
    }
    // Held still, it is known whether it was painted, so one comparison does in most frames.
    const bool isSteady = key == _lastShape;
    const bool isPainted = isSteady ? _isLastShapePainted : key == _maskKey;
    const bool paints = !isPainted && (isNeeded || isSteady);
    const bool reads = isSteady && (paints || !_coverage);
    if (paints || reads) {
        SDL_Texture* const picture = SDL_GetRenderTarget(_renderer);
        SDL_Texture* target = nullptr;
        InSdl([&] { target = FitTarget(_mask, frame.Size()); });
        if (paints) {
            PaintOnClear(target, frame, shape);
            _maskKey = key;
            _coverage.reset();
        } else {
            InSdl([&] { SDL_SetRenderTarget(_renderer, target); });
        }
        // Reading the mask back counts as the painter's own, with the tables made of it.
        if (reads) {
            glm::ivec2 size{};
            SDL_QueryTexture(target, nullptr, nullptr, &size.x, &size.y);
            _coverage.emplace(*_renderer, size);
        }
        InSdl([&] { SDL_SetRenderTarget(_renderer, picture); });
    }
    _isLastShapePainted = isPainted || paints;
    _lastShape = std::move(key);
}

// SDL has no stencil: what the mask cuts goes onto a clear layer, which is multiplied by the mask and laid on
// the picture. What it hides is left out, and what it shows whole is drawn straight, unless it would then
// come beneath something on the layer that it overlaps.
void Painter::PaintMasked(const Frame& frame, Batches batches) {
    const MaskInteraction mask = batches.front().mask;
    const float height = frame.Size().y;
    const std::span<const DrawList::Vertex> vertices = _textures.Vertices();
    _direct.clear();
    _layered.clear();
    SDL_Rect layered{};
    for (const DrawList::Batch& batch : batches) {
        const SDL_Rect clip = ClipOf(batch.clip, height);
        if (SDL_RectEmpty(&clip)) continue;
        for (std::size_t quad = batch.firstVertex / 4; quad < (batch.firstVertex + batch.vertexCount) / 4;
             ++quad) {
            SDL_Rect box = PixelsOf(vertices.subspan(quad * 4, 4), clip);
            if (SDL_RectEmpty(&box)) continue;
            const Coverage::Fit fit = _coverage ? _coverage->Within(box, mask) : Coverage::Fit::Cut;
            if (fit == Coverage::Fit::Hidden) continue;
            if (fit == Coverage::Fit::Cut || SDL_HasIntersection(&box, &layered)) {
                _layered.push_back({quad, clip});
                layered = Union(layered, box);
            } else {
                _direct.push_back({quad, fit == Coverage::Fit::Trimmed ? box : clip});
            }
        }
    }
    PaintPieces(_direct);
    if (!_layered.empty()) PaintOnLayer(frame, _layered, mask);
}

void Painter::PaintOnLayer(const Frame& frame, std::span<const Piece> pieces, MaskInteraction mask) {
    SDL_Rect area{};
    for (const Piece& piece : pieces) {
        area = Union(area, PixelsOf(_textures.Vertices().subspan(piece.quad * 4, 4), piece.clip));
    }
    SDL_Texture* const picture = SDL_GetRenderTarget(_renderer);
    const auto copy = [&](SDL_Texture* texture, SDL_BlendMode blend) {
        InSdl([&] {
            SDL_SetTextureBlendMode(texture, blend);
            SDL_RenderCopy(_renderer, texture, &area, &area);
        });
        ++_statistics.drawCalls;
    };

    // Only the area is cleared, since nothing is drawn or read beyond it.
    InSdl([&] {
        SDL_SetRenderTarget(_renderer, FitTarget(_layer, frame.Size()));
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderFillRect(_renderer, &area);
    });
    PaintPieces(pieces);
    const bool isInside = mask == MaskInteraction::Inside;
    copy(_mask.get(), BlendOf(SDL_BLENDFACTOR_ZERO,
                              isInside ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA));
    InSdl([&] { SDL_SetRenderTarget(_renderer, picture); });
    copy(_layer.get(), PremultipliedBlend());
}

void Painter::PaintOnClear(SDL_Texture* target, const Frame& frame, Batches batches) {
    InSdl([&] {
        SDL_SetRenderTarget(_renderer, target);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
    });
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

        const SDL_Rect clip = ClipOf(area, height);
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(_renderer, &clip);
        PaintQuads(run.front().firstVertex / 4, (run.back().firstVertex + run.back().vertexCount) / 4, clip);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

// One draw call for each stretch of them that shares a texture, drawn with `clip`.
void Painter::PaintQuads(std::size_t first, std::size_t end, const SDL_Rect& clip) {
    const std::span<const Textures::Placed> quads = _textures.Quads();
    for (std::size_t next = first; first < end; first = next) {
        if (_fates[first] != Fate::Drawn) {
            if (_fates[first] == Fate::Trimmed) PaintTrimmed(first, clip);
            ++next;
            continue;
        }
        while (next < end && quads[next] == quads[first] && _fates[next] == Fate::Drawn) ++next;
        const auto [texture, isMissing] = quads[first];
        if (isMissing) continue;

        const int count = static_cast<int>(next - first);
        for (int corner = static_cast<int>(_quadIndices.size()) / 6 * 4; corner < count * 4; corner += 4) {
            _quadIndices.insert(_quadIndices.end(),
                                {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
        }
        DrawGeometry(texture, first, count,
                     std::span(_quadIndices).first(static_cast<std::size_t>(count) * 6));
    }
}

void Painter::PaintTrimmed(std::size_t quad, const SDL_Rect& clip) {
    const auto [texture, isMissing] = _textures.Quads()[quad];
    const auto trimmed = std::ranges::find(_trimmed, quad, &Trimmed::quad);
    if (isMissing || trimmed == _trimmed.end()) return;
    static constexpr int kCorners[] = {0, 1, 2, 0, 2, 3};
    for (const SDL_Rect& piece : trimmed->pieces) {
        SDL_RenderSetClipRect(_renderer, &piece);
        DrawGeometry(texture, quad, 1, kCorners);
    }
    SDL_RenderSetClipRect(_renderer, &clip);
}

// One draw call over the quads from `first` on, of which `indices` name the corners to draw.
void Painter::DrawGeometry(SDL_Texture* texture, std::size_t first, int quadCount,
                           std::span<const int> indices) {
    const DrawList::Vertex& vertex = _textures.Vertices()[first * 4];
    const Vec2& uv = _textures.Uvs()[first * 4];
    constexpr int kStride = sizeof(vertex);
    constexpr int kUvStride = sizeof(uv);
    InSdl([&] {
        if (texture) SDL_SetTextureBlendMode(texture, PremultipliedBlend());
        SDL_RenderGeometryRaw(_renderer, texture, &vertex.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(vertex.color.data()), kStride, &uv.x,
                              kUvStride, quadCount * 4, indices.data(), static_cast<int>(indices.size()),
                              sizeof(int));
    });
    ++_statistics.drawCalls;
}

// In order, one draw call for each stretch of them that shares a clip and a texture.
void Painter::PaintPieces(std::span<const Piece> pieces) {
    SDL_SetRenderDrawBlendMode(_renderer, PremultipliedBlend());
    const std::span<const Textures::Placed> quads = _textures.Quads();
    while (!pieces.empty()) {
        const Piece& first = pieces.front();
        const auto isSame = [&](const Piece& piece) {
            return SDL_RectEquals(&piece.clip, &first.clip) && quads[piece.quad] == quads[first.quad];
        };
        const std::size_t count = std::ranges::find_if_not(pieces, isSame) - pieces.begin();
        const std::span<const Piece> run = pieces.first(count);
        pieces = pieces.subspan(count);
        const auto [texture, isMissing] = quads[first.quad];
        if (isMissing) continue;

        _pieceIndices.clear();
        for (const Piece& piece : run) {
            const int corner = static_cast<int>(piece.quad - first.quad) * 4;
            _pieceIndices.insert(_pieceIndices.end(),
                                 {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
        }
        SDL_RenderSetClipRect(_renderer, &first.clip);
        DrawGeometry(texture, first.quad, static_cast<int>(run.back().quad - first.quad + 1), _pieceIndices);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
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
    InSdl([&] {
        if (SDL_RectEquals(&viewport, &whole)) {
            SDL_RenderClear(_renderer);
        } else {
            SDL_RenderFillRect(_renderer, nullptr);
        }
    });
    ++_statistics.drawCalls;
}

Painter::Coverage::Coverage(SDL_Renderer& renderer, glm::ivec2 size) : _size(size) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size.x) * size.y * 4);
    if (SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), size.x * 4) != 0) {
        // Nothing is then found to be clear or opaque, and every run goes through the layer.
        std::ranges::fill(rgba, std::uint8_t{1});
    }
    const auto row = static_cast<std::size_t>(size.x) + 1;
    _clear.assign(row * (size.y + 1), 0);
    _opaque.assign(_clear.size(), 0);
    for (int y = 0; y < size.y; ++y) {
        int clear = 0;
        int opaque = 0;
        for (int x = 0; x < size.x; ++x) {
            const std::uint8_t alpha = rgba[(static_cast<std::size_t>(y) * size.x + x) * 4 + 3];
            clear += alpha == 0;
            opaque += alpha == 255;
            const std::size_t at = (y + 1) * row + x + 1;
            _clear[at] = _clear[at - row] + clear;
            _opaque[at] = _opaque[at - row] + opaque;
        }
    }
    _squareCount = (size + kSquareSide - 1) / kSquareSide;
    _squares.assign(static_cast<std::size_t>(_squareCount.x) * _squareCount.y, Square::Mixed);
    for (int y = 0; y < _squareCount.y; ++y) {
        for (int x = 0; x < _squareCount.x; ++x) {
            const int x0 = x * kSquareSide;
            const int y0 = y * kSquareSide;
            const int x1 = std::min(x0 + kSquareSide, size.x);
            const int y1 = std::min(y0 + kSquareSide, size.y);
            const int area = (x1 - x0) * (y1 - y0);
            Square& square = _squares[static_cast<std::size_t>(y) * _squareCount.x + x];
            if (Count(_clear, x0, y0, x1, y1) == area) square = Square::Clear;
            if (Count(_opaque, x0, y0, x1, y1) == area) square = Square::Opaque;
        }
    }
}

Painter::Coverage::Square Painter::Coverage::SquaresOf(const SDL_Rect& box) const {
    const int x0 = box.x / kSquareSide;
    const int y0 = box.y / kSquareSide;
    const int x1 = (box.x + box.w - 1) / kSquareSide;
    const int y1 = (box.y + box.h - 1) / kSquareSide;
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMostSquaresRead) return Square::Mixed;
    const Square first = _squares[static_cast<std::size_t>(y0) * _squareCount.x + x0];
    for (int y = y0; y <= y1 && first != Square::Mixed; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (_squares[static_cast<std::size_t>(y) * _squareCount.x + x] != first) return Square::Mixed;
        }
    }
    return first;
}

int Painter::Coverage::Count(const std::vector<int>& table, int x0, int y0, int x1, int y1) const {
    const auto row = static_cast<std::size_t>(_size.x) + 1;
    const auto at = [&](int x, int y) { return table[static_cast<std::size_t>(y) * row + x]; };
    return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0);
}

Painter::Coverage::Fit Painter::Coverage::Within(SDL_Rect& box, MaskInteraction mask) const {
    const SDL_Rect all{0, 0, _size.x, _size.y};
    if (!SDL_IntersectRect(&box, &all, &box)) return Fit::Hidden;
    const bool isInside = mask == MaskInteraction::Inside;
    if (const Square squares = SquaresOf(box); squares != Square::Mixed)
        return (squares == Square::Clear) == isInside ? Fit::Hidden : Fit::Whole;
    const std::vector<int>& hidden = isInside ? _clear : _opaque;
    const std::vector<int>& shown = isInside ? _opaque : _clear;
    // What is not hidden, over a part of the box.
    const auto seen = [&](int x0, int y0, int x1, int y1) {
        return (x1 - x0) * (y1 - y0) - Count(hidden, x0, y0, x1, y1);
    };
    int x0 = box.x, y0 = box.y, x1 = box.x + box.w, y1 = box.y + box.h;
    if (seen(x0, y0, x1, y1) == 0) return Fit::Hidden;
    if (Count(shown, x0, y0, x1, y1) == box.w * box.h) return Fit::Whole;

    // Narrows the box to what is seen of it, a side at a time.
    const auto narrow = [](int low, int high, auto isSeenUpTo) {
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (isSeenUpTo(middle)) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return low;
    };
    y0 = narrow(y0, y1 - 1, [&](int y) { return seen(x0, y0, x1, y + 1) > 0; });
    y1 = 1 + narrow(y0, y1 - 1, [&](int y) { return seen(x0, y + 1, x1, y1) == 0; });
    x0 = narrow(x0, x1 - 1, [&](int x) { return seen(x0, y0, x + 1, y1) > 0; });
    x1 = 1 + narrow(x0, x1 - 1, [&](int x) { return seen(x + 1, y0, x1, y1) == 0; });
    if (Count(shown, x0, y0, x1, y1) != (x1 - x0) * (y1 - y0)) return Fit::Cut;
    box = {x0, y0, x1 - x0, y1 - y0};
    return Fit::Trimmed;
}

}  // namespace gh
