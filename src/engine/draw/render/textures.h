#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/draw/list/draw_list.h"
#include "engine/draw/list/pictures_ahead.h"
#include "engine/draw/render/pixels.h"
#include "engine/draw/render/sdl_handles.h"
#include "engine/scene/worker_task.h"

namespace gh {

class HelperThreads;

// The textures of a renderer, all with premultiplied alpha. A picture is decoded when it is first drawn, and
// at the size that it is drawn at, unless it was asked for ahead (`PicturesAhead`). Small ones share one
// sheet, and so a draw call; large ones get a texture each, which goes once it has been out of use for a
// while.
class Textures {
public:
    // A quad of the frame, ready for SDL.
    struct Placed {
        SDL_Texture* texture = nullptr;  // null for plain colour
        bool isMissing = false;          // its picture cannot be read

        bool operator==(const Placed&) const = default;
    };

    // Pictures are decoded by `helpers` beside the calling thread, when there are many; those of flipbooks,
    // ahead by a worker.
    Textures(SDL_Renderer& renderer, HelperThreads* helpers);
    ~Textures();

    // Loads what the list lacks, and frees what can be spared. What it gives holds until the next call, and
    // while the list is not changed.
    void Prepare(const DrawList& list);
    // The list's vertices, which the list holds; each one's place in its texture; and a texture for each
    // four of them.
    std::span<const DrawList::Vertex> Vertices() const { return _vertices; }
    std::span<const Vec2> Uvs() const { return _uvs; }
    std::span<const Placed> Quads() const { return _quads; }
    // Of the pictures that are loaded.
    std::size_t Bytes() const;
    // The quads whose pictures have textures of their own, in order.
    std::span<const std::size_t> OwnQuads() const { return _ownQuads; }
    // Where the texture of the quad is wholly opaque, in the texture's coordinates; empty where that is not
    // known, as on the sheet.
    Rect OpaqueUvOf(std::size_t quad) const;

private:
    class Sheet;
    static constexpr int kSizes = 3;  // whole, half and quarter

    struct Picture {
        SDL_Texture* texture = nullptr;
        Rect uv;
        SdlHandle<SDL_Texture> own;  // null for one on the sheet
        Rect opaqueUv;               // of one of its own
        std::size_t ownBytes = 0;
        std::int64_t lastUse = 0;
    };
    struct PagePictures {
        std::weak_ptr<const AtlasPage> page;
        std::array<std::optional<Picture>, kSizes> byHalvings;
    };
    struct GlyphTexture {
        std::weak_ptr<const GlyphPage> page;
        SdlHandle<SDL_Texture> texture;
        std::size_t uploadedGlyphs = 0;
        int clearedRows = 0;  // from the top
    };
    // The pictures that a batch's quads are drawn from, one for each size; or its glyphs.
    struct BatchPictures {
        std::size_t firstQuad = 0;
        std::size_t endQuad = 0;
        const AtlasPage* page = nullptr;  // which the frame's list holds
        Placed glyphs;
        unsigned sizes = 0;  // a bit for each size that its quads are drawn at
        std::array<Picture*, kSizes> bySize{};
    };
    struct Wanted {
        const AtlasPage* page;
        int halvings;
        Picture* picture;
    };
    // A picture read on a worker before it is wanted. It is put in a texture only once it is wanted, so
    // that pictures take the same places on the sheet whenever they are read.
    struct Reading {
        std::weak_ptr<const AtlasPage> page;
        int halvings = 0;
        std::int64_t asked = 0;
        std::shared_ptr<Pixels> pixels;
        WorkerTask task;
    };

    void Sweep();
    void FreeOldest();
    Picture& Use(const std::shared_ptr<const AtlasPage>& page, int halvings);
    void ReadAhead(const std::vector<PicturesAhead::Following>& following);
    // Of that page at that size, or the end.
    std::vector<Reading>::iterator ReadingOf(const AtlasPage& page, int halvings);
    // The reading of it, which it takes from those kept; or none.
    std::optional<Reading> TakeReading(const Wanted& wanted);
    void LoadWanted();
    void ListOwnQuads();
    // Calls `work(batch, from, to)` for the quads of each batch that lie in the stretch.
    template <class Work>
    void ForBatchesOf(std::size_t first, std::size_t end, const Work& work);
    // Into `made` where it is given, is of the pixels' size and the picture is not put on the sheet.
    void Upload(const Wanted& wanted, const Pixels& pixels, SdlHandle<SDL_Texture> made);
    SDL_Texture* Of(const GlyphPage& page);

    SDL_Renderer& _renderer;
    HelperThreads* _helpers;
    std::unique_ptr<Sheet> _sheet;
    Ref<Node> _scene;
    std::unordered_map<const AtlasPage*, PagePictures> _pictures;
    std::unordered_map<const GlyphPage*, GlyphTexture> _glyphs;
    SdlHandle<SDL_Texture> _spareGlyphTexture;  // for the next glyph page
    bool _hasNewGlyphs = false;                 // in this frame
    int _quietFrames = 0;                       // in a row, that loaded and made nothing
    std::vector<Wanted> _wanted;
    std::vector<Reading> _readings;
    std::size_t _ownBytes = 0;
    std::int64_t _now = 0;  // counts the calls of Prepare

    std::span<const DrawList::Vertex> _vertices;
    std::vector<Vec2> _uvs;
    std::vector<Placed> _quads;
    std::vector<const Picture*> _pictureOfQuad;
    std::vector<int> _halvingsOfQuad;
    std::vector<BatchPictures> _batchPictures;
    std::vector<std::size_t> _ownQuads;
};

}  // namespace gh
