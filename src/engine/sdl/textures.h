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
// rectangle's anti-aliased edge) counts as opaque, with that ring made solid. 32-bit art (all that
// the SVG rasterizer makes) is converted in place rather than copied: one buffer of its size less.
[[nodiscard]] PreparedSurface prepareSurface(SurfacePtr surface);

// The same rule and the same making solid for a band of 32-bit art: the rows
// [top, top + s.h) of a picture `height` rows high.
[[nodiscard]] bool nearlyOpaqueRows(SDL_Surface& s, int top, int height);
void solidifyRows(SDL_Surface& s, int top, int height);
// ABGR8888 pixels turned to ARGB8888 where they lie (the surface's format is left as it is).
void swapRedBlue(SDL_Surface& s);
[[nodiscard]] TexturePtr textureFrom(SDL_Renderer* renderer, SDL_Surface* prepared);

struct MadeTexture {
    TexturePtr texture;
    bool opaque = false;
};
[[nodiscard]] MadeTexture makeTexture(SDL_Renderer* renderer, SDL_Surface* surface); // copies

} // namespace sq::sdl
