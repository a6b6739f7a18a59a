#pragma once

#include <SDL_surface.h>

#include <memory>

namespace platform {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// For the few source files that speak to SDL.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace platform
