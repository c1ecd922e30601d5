#pragma once

#include <SDL_rect.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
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
    Painter(SDL_Renderer& renderer, HelperThreads* helpers)
        : _renderer(&renderer), _textures(renderer, helpers) {}

    // Gets the frame's pictures ready: the last of the engine's own work.
    void Prepare(const Frame& frame) { _textures.Prepare(frame.List()); }
    // The frame that was prepared, into the renderer's current target and viewport.
    DrawStatistics Paint(const Frame& frame);
    // Makes `target` a texture of that size to draw into, unless it is one already.
    SDL_Texture* FitTarget(SdlHandle<SDL_Texture>& target, Vec2 size) const;

private:
    using Batches = std::span<const DrawList::Batch>;
    // Makes SDL calls, and counts the time that they take as not the painter's own.
    void InSdl(const std::function<void()>& calls);
    // A quad of the frame, and the clip that it is drawn with.
    struct Piece {
        std::size_t quad = 0;
        SDL_Rect clip{};
    };
    // Which pixels of the mask are wholly clear and which wholly opaque, as summed areas and by squares.
    class Coverage {
    public:
        // Reads the present render target, which is the mask.
        Coverage(SDL_Renderer& renderer, glm::ivec2 size);
        // How the mask meets a drawable kept inside or outside it, over `box`: it hides all of it, shows
        // all of it, shows it whole within a smaller rectangle (to which `box` is narrowed), or cuts it in
        // some other way.
        enum class Fit { Hidden, Whole, Trimmed, Cut };
        Fit Within(SDL_Rect& box, MaskInteraction mask) const;

    private:
        // How many of the pixels in [x0, x1) x [y0, y1) the table counts.
        int Count(const std::vector<int>& table, int x0, int y0, int x1, int y1) const;

        // Of a square of the mask's pixels.
        enum class Square : std::uint8_t { Mixed, Clear, Opaque };
        static constexpr int kSquareSide = 8;
        // A larger box is read from the tables, which take 8 reads whatever its size.
        static constexpr int kMostSquaresRead = 64;
        // Of all the squares that the box touches, if they are all of one kind and not too many; Mixed
        // otherwise. The box lies within the mask, and is not empty.
        Square SquaresOf(const SDL_Rect& box) const;

        glm::ivec2 _size{};
        std::vector<int> _clear;
        std::vector<int> _opaque;
        // Most boxes lie wholly on one side of the mask's edge. The squares, a byte for 64 pixels, stay in
        // the cache and tell those apart; the tables are megabytes.
        glm::ivec2 _squareCount{};
        std::vector<Square> _squares;
    };
    // All that the mask's picture depends on.
    struct MaskKey {
        Vec2 size{};
        std::vector<std::tuple<Sprite, Rect, std::size_t>> batches;
        std::vector<std::byte> vertices;

        bool operator==(const MaskKey&) const = default;
    };

    void PaintPass(const Frame& frame, const Frame::Pass& pass);
    void LeaveOutHidden(const Frame& frame, Batches batches);
    // Of a quad that covers `box`, by the opaque quads drawn after it.
    void LeaveOutCovered(std::size_t quad, const SDL_Rect& box);
    // Pixels that the quad, within its clip, makes wholly opaque whatever lay beneath; none where that is not
    // known.
    std::optional<SDL_Rect> OpaquePixelsOf(std::size_t quad, const SDL_Rect& clip) const;
    void KeepMask(const Frame& frame, Batches shape, bool isNeeded);
    void PaintMasked(const Frame& frame, Batches batches);
    void PaintOnClear(SDL_Texture* target, const Frame& frame, Batches batches);
    void PaintOnLayer(const Frame& frame, std::span<const Piece> pieces, MaskInteraction mask);
    void PaintBatches(const Frame& frame, Batches batches);
    void PaintQuads(std::size_t first, std::size_t end, const SDL_Rect& clip);
    void PaintTrimmed(std::size_t quad, const SDL_Rect& clip);
    void PaintPieces(std::span<const Piece> pieces);
    void DrawGeometry(SDL_Texture* texture, std::size_t first, int quadCount, std::span<const int> indices);
    void Fill(Color color);
    void ReadyPlainDrawing();

    SDL_Renderer* _renderer;
    Textures _textures;
    SdlHandle<SDL_Texture> _mask;
    MaskKey _maskKey;
    MaskKey _lastShape;
    bool _isLastShapePainted = false;
    std::optional<Coverage> _coverage;  // of the mask that is painted, once it has held still
    std::vector<Piece> _direct;
    std::vector<Piece> _layered;
    SdlHandle<SDL_Texture> _layer;
    std::vector<int> _quadIndices;
    // Of each quad of the frame: whether opaque ones drawn after it hide it, and where they leave it.
    enum class Fate : std::uint8_t { Drawn, Hidden, Trimmed };
    struct Trimmed {
        std::size_t quad = 0;
        std::vector<SDL_Rect> pieces;  // within its clip
    };
    std::vector<Fate> _fates;
    std::vector<Trimmed> _trimmed;
    std::vector<SDL_Rect> _opaque;  // of the quads after the one that is looked at
    std::vector<int> _pieceIndices;
    bool _isPlainDrawingReady = false;
    DrawStatistics _statistics;
    std::chrono::nanoseconds _inSdl{};  // of the present painting
};

}  // namespace gh
