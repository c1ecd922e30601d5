/*
 * Releases SDL's objects and its video when their owners go, and turns SDL's failures into
 * exceptions.
 */
#include "engine/draw/render/sdl_handles.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace gh {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void ThrowSdlError(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

SdlVideo::SdlVideo(const char* drivers) {
    // Override priority puts the given list above the environment's choice. The hint is reset once
    // the start has been tried, even if that failed.
    if (drivers) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (drivers) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (result != 0) ThrowSdlError("There is no display");
}

SdlVideo::~SdlVideo() {
    // SDL counts the starts of a subsystem, so this gives back only one.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace gh
