#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/draw/drawables/drawable.h"
#include "engine/resources/sprites/sprite.h"

namespace gh {

class GlyphPage;

// Leaves what a vector grows by as it is, where a plain one fills it with zeros.
template <class T>
struct DefaultInitAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = DefaultInitAllocator<U>;
    };
    using std::allocator<T>::allocator;
    template <class U>
    void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) noexcept(std::is_nothrow_constructible_v<U, Args...>) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};

enum class Blend { Normal, Additive };
void ReadField(const Value& value, Blend& out, const FieldContext&);

// Bottom left, bottom right, top right, top left.
using Quad = std::array<Vec2, 4>;
Quad CornersOf(const Rect& rect);
// The upright rectangle around `rect` once it is transformed.
Rect BoundsOf(const Rect& rect, const Affine& transform);
// Of no size when they do not meet.
Rect Intersection(const Rect& a, const Rect& b);

// The textured quads of a frame. A drawable adds them in its node's own space; a sprite that is none
// draws plain colour. Quads from one atlas page share a draw call, whatever their blend.
class DrawList {
public:
    // --- For drawables

    // From now on this drawable's points are in another space: Affine{} is the world's.
    void SetTransform(const Affine& toWorld);
    const Affine& ToScreen() const { return _toScreen; }
    // Cuts off what this drawable's stretched, sliced and tiled sprites have outside `rect`.
    void CropTo(const Rect& rect) { _crop = rect; }

    // At its own size, with its pivot at the origin of `place`.
    void AddSprite(const Sprite& sprite, const Affine& place, Color color, Blend blend = Blend::Normal);
    void AddStretched(const Sprite& sprite, const Rect& rect, Color color, Blend blend = Blend::Normal);
    // The borders keep their size, unless the rectangle is too small for them.
    void AddSliced(const Sprite& sprite, const Rect& rect, Color color, Blend blend = Blend::Normal);
    // Repeated from the bottom left.
    void AddTiled(const Sprite& sprite, const Rect& rect, Color color, Blend blend = Blend::Normal);
    // `part` holds each corner's place in the sprite, in fractions from its bottom left.
    void AddQuad(const Sprite& sprite, const Quad& corners, const Quad& part, Color color,
                 Blend blend = Blend::Normal);
    // `corners` are on the screen already, and `pixels` counts from the top left of the page.
    void AddGlyph(const GlyphPage& page, const Quad& corners, const Rect& pixels, Color color);

    // --- For the renderer

    struct Vertex {
        Vec2 position;                      // pixels from the top left
        std::array<std::uint8_t, 4> color;  // premultiplied
        Vec2 uv;
    };
    // What a drawable inherits from its camera and its ancestors.
    struct Context {
        Affine worldToScreen;
        Affine toWorld;
        float alpha = 1;
        Rect clip;
        MaskInteraction mask = MaskInteraction::None;
    };
    // Consecutive quads that one draw call can take.
    struct Batch {
        Sprite sprite;  // any of those on the batch's page
        const GlyphPage* glyphs = nullptr;
        Rect clip;
        MaskInteraction mask = MaskInteraction::None;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
    };

    void Clear(Vec2 screenSize);
    void Begin(const Context& context);
    // Vertices of another list that AppendRoom has made room for, and where they go.
    struct Copy {
        const DrawList* from = nullptr;
        std::size_t fromVertex = 0;
        std::size_t toVertex = 0;
        std::size_t count = 0;
    };
    // Adds the quads of `part` whose vertices run from `firstVertex` up to `endVertex`, as if they had been
    // added here. They must have been added to `part`, of this list's size, with this list's present context.
    // Their vertices are left to CopyIn, which may be called on other threads, each with its own copies;
    // until it is, their room holds no values: nothing may read it, nothing but Begin and AppendRoom may
    // change this list, and `part` must not change. Reserve makes room enough first, so that the list's
    // vertices do not move while some of them are unfilled.
    void AppendRoom(const DrawList& part, std::size_t firstVertex, std::size_t endVertex,
                    std::vector<Copy>& copies);
    void CopyIn(const Copy& copy);
    void Reserve(std::size_t moreVertices) { _vertices.reserve(_vertices.size() + moreVertices); }
    // Makes the next quad begin a batch, and gives that batch's index.
    std::size_t EndBatch();
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    // Unless the open batch already draws from that page.
    void OpenBatchFor(const Sprite& sprite, const GlyphPage* glyphs);
    void AddPart(const Sprite& sprite, const Rect& rect, const Rect& part, Color color, Blend blend);
    void Push(const Sprite& sprite, const GlyphPage* glyphs, const Quad& onScreen, const Quad& uv,
              Color color, Blend blend);

    Context _context;
    Affine _toScreen;
    std::optional<Rect> _crop;
    float _screenHeight = 0;
    bool _isBatchOpen = false;
    // Grown without being filled first: Push fills what it grows at once, and CopyIn what AppendRoom grows.
    std::vector<Vertex, DefaultInitAllocator<Vertex>> _vertices;
    std::vector<Batch> _batches;
};

}  // namespace gh
