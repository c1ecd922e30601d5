#include <benchmark/benchmark.h>

#include <optional>

#include "engine/base/helper_threads.h"
#include "engine/draw/drawables/sprite_renderer.h"
#include "engine/draw/render/frame.h"
#include "engine/draw/render/renderer.h"
#include "engine/draw/views/camera.h"
#include "engine/effects/particle_system.h"
#include "engine/resources/sprites/sprite_atlas.h"
#include "engine/scene/world.h"
#include "engine/template/template.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_cache.h"

namespace gh {
namespace {

void ScatterSprites(World& world) {
    world.CreateNode("Camera").Add<Camera>().background = kBlack;
    const std::vector<Sprite> sprites = SpriteAtlas::Find("block").Sprites();
    for (std::size_t i = 0; i < 1000; ++i) {
        Node& node = world.CreateNode("Sprite");
        node.SetLocalPosition({RandomRange(-340.0f, 340.0f), RandomRange(-620.0f, 620.0f)});
        node.SetRotation(RandomRange(0.0f, 360.0f));
        SpriteRenderer& renderer = node.Add<SpriteRenderer>();
        renderer.sprite = sprites.at(i % sprites.size());
        renderer.sortingOrder = RandomRange(0, 20);
    }
    world.StepFrames(2);
}

// The engine's own time, up to the vertices that OpenGL is handed. Budget: 500 us and 3 draw calls.
void ThousandSprites(benchmark::State& state) {
    World world;
    ScatterSprites(world);
    Frame frame;
    for (auto _ : state) world.Step(World::kSteppedFrame, [&] { frame.Build(); });

    Renderer renderer;
    renderer.Capture();
    state.counters["draw_calls"] = renderer.Statistics().drawCalls;
    state.counters["quads"] = renderer.Statistics().quads;
}
BENCHMARK(ThousandSprites)->Unit(benchmark::kMicrosecond);

// A frame with no window. Budget: 20 us.
void ThousandIdleNodes(benchmark::State& state) {
    World world;
    ScatterSprites(world);
    for (auto _ : state) world.Step();
}
BENCHMARK(ThousandIdleNodes)->Unit(benchmark::kMicrosecond);

// The blasts of a big combination, a few frames in: the engine's time to make their quads, drawn in turn and
// beside helpers.
void Blasts(benchmark::State& state) {
    World world;
    world.CreateNode("Camera").Add<Camera>().background = kBlack;
    for (int i = 0; i < 243; ++i) {
        const char* const effect = i % 3 == 0   ? "Effects/BoomFire"
                                   : i % 3 == 1 ? "Effects/ColorHit"
                                                : "Effects/RedBlockDestroy";
        Node& node = Template::Find(effect).Instantiate();
        node.SetLocalPosition(
            {static_cast<float>(i % 9 * 76 - 304), static_cast<float>(i / 9 % 9 * 76 - 304)});
        for (const Ref<ParticleSystem>& system : node.GetAllInTree<ParticleSystem>()) system->Play();
    }
    world.StepFrames(6);
    HelperThreads helpers(static_cast<int>(state.range(0)));
    Frame frame(&helpers);
    for (auto _ : state) frame.Build();
    state.counters["quads"] = static_cast<double>(frame.List().Vertices().size()) / 4;
}
BENCHMARK(Blasts)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

// The pictures of 40 letters, as a popup's first opening makes them, at a size and an outline in quarters of
// a pixel: plain, outlined as a button's label is, and large with a thick outline.
void Glyphs(benchmark::State& state) {
    const World world;
    Font* const font = Fonts::Instance().Covering(U"A");
    if (!font) {
        state.SkipWithError("no font has the letters");
        return;
    }
    std::optional<GlyphCache> cache;
    for (auto _ : state) {
        state.PauseTiming();
        // With its face open, as a popup finds it.
        cache.emplace();
        cache->Get({font, 2, static_cast<int>(state.range(0)), 0, 0});
        state.ResumeTiming();
        for (unsigned glyph = 3; glyph < 43; ++glyph) {
            benchmark::DoNotOptimize(cache->Get(
                {font, glyph, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 0}));
        }
    }
}
BENCHMARK(Glyphs)->Args({160, 0})->Args({160, 12})->Args({512, 41})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gh
