// The yardstick: the least that an SDL program must do to put the game's quads on the screen. It has one
// texture, one texel to a pixel, and no clips or masks.
//   bare_sdl          shows one frame, prints a line and ends
//   bare_sdl FILE     prints the milliseconds of each frame of a recording, then its peak memory in kilobytes
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

#include "bench/whole_game/peak_memory.h"
#include "bench/whole_game/recording.h"

namespace gh {
namespace {

constexpr int kTextureWidth = 1024;
constexpr int kTextureHeight = 2048;

SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             kTextureWidth, kTextureHeight);
    const std::vector<Uint32> pixels(kTextureWidth * kTextureHeight, 0xc0804020);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kTextureWidth * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, Premultiplied());
    return texture;
}

void Show(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<RecordedQuad>& quads) {
    SDL_PumpEvents();
    SDL_RenderClear(renderer);
    std::vector<SDL_Vertex> vertices;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            const auto& [x, y, color] = quads[i].corners[corner];
            vertices.push_back(
                {{x, y},
                 {color[0], color[1], color[2], color[3]},
                 {std::clamp(x / kTextureWidth, 0.0f, 1.0f), std::clamp(y / kTextureHeight, 0.0f, 1.0f)}});
        }
        if (i + 1 < quads.size() && quads[i + 1].isTextured == quads[i].isTextured) continue;
        SDL_RenderGeometry(renderer, quads[i].isTextured ? texture : nullptr, vertices.data(),
                           static_cast<int>(vertices.size()), nullptr, 0);
        vertices.clear();
    }
    SDL_RenderPresent(renderer);
}

void Replay(SDL_Renderer* renderer, SDL_Texture* texture, const char* recording) {
    std::ifstream in(recording, std::ios::binary);
    for (std::uint32_t count = 0; in.read(reinterpret_cast<char*>(&count), sizeof(count));) {
        std::vector<RecordedQuad> quads(count);
        in.read(reinterpret_cast<char*>(quads.data()), std::streamsize{count} * sizeof(RecordedQuad));
        const auto start = std::chrono::steady_clock::now();
        Show(renderer, texture, quads);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        std::printf("%f\n", took.count());
        // Paced as the game is, so that both meet the same cold caches and sleeping cores.
        SDL_Delay(static_cast<Uint32>(std::max(16.7 - took.count(), 0.0)));
    }
    std::printf("%ld\n", PeakKilobytes());
}

}  // namespace
}  // namespace gh

int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window =
        SDL_CreateWindow("Bare", 0, 0, gh::kWindowWidth, gh::kWindowHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawBlendMode(renderer, gh::Premultiplied());
    SDL_Texture* texture = gh::MakeTexture(renderer);
    gh::Show(renderer, texture, {{{{{0, 0, {255}}, {99, 0, {255}}, {99, 99, {255}}, {0, 99, {255}}}}, 1}});

    if (argc > 1) {
        gh::Replay(renderer, texture, argv[1]);
    } else {
        std::puts("0");
    }
    std::fflush(stdout);
    SDL_Quit();
}
