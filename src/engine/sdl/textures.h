// textures.h: art surfaces prepared the way every renderer draws them fastest: the 32-bit ARGB
// layout of the software renderer's own surfaces, linear scaling, and a note of whether every
// pixel is opaque (those are copied without blending).
#pragma once

#include "engine/sdl/sdl_handles.h"

namespace sq::sdl {

struct PreparedSurface {
    SurfacePtr surface; // ARGB8888
    SurfacePtr pixels;  // when set, owns the pixels `surface` shows (converted in place)
    bool opaque = false;
};

// Converts to ARGB8888. Art whose only soft pixels are its outermost ring (a rasterized
// rectangle's anti-aliased edge) counts as opaque, with that ring made solid. Opaque 32-bit art
// (a room's background) is converted in place rather than copied: one full-screen buffer less.
[[nodiscard]] PreparedSurface prepareSurface(SurfacePtr surface);
[[nodiscard]] TexturePtr textureFrom(SDL_Renderer* renderer, SDL_Surface* prepared);

struct MadeTexture {
    TexturePtr texture;
    bool opaque = false;
};
[[nodiscard]] MadeTexture makeTexture(SDL_Renderer* renderer, SDL_Surface* surface); // copies

} // namespace sq::sdl
