#pragma once

#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace gh {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

// Throws std::runtime_error: "<what>: <SDL's reason>".
[[noreturn]] void ThrowSdlError(std::string_view what);

template <class T>
SdlHandle<T> OwnOrThrow(T* made, std::string_view what) {
    if (!made) ThrowSdlError(what);
    return SdlHandle<T>(made);
}

// Keeps SDL's video running. Throws when it cannot be started.
class SdlVideo {
public:
    // With the first of these comma-separated drivers that works; null leaves the choice to SDL.
    explicit SdlVideo(const char* drivers);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

}  // namespace gh
