// textures.cpp: conversion, opacity scan, texture.
#include "engine/sdl/textures.h"

namespace sq::sdl {

PreparedSurface prepareSurface(SDL_Surface* surface) {
    PreparedSurface out;
    if (!surface) return out;
    out.surface.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_Surface* s = out.surface.get();
    if (!s || s->w < 3 || s->h < 3) return out;
    auto row = [s](int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); };
    const int last = s->w - 1;
    for (int y = 0; y < s->h; ++y) {
        const Uint32* r = row(y);
        const bool edgeRow = y == 0 || y == s->h - 1;
        for (int x = 0; x < s->w; ++x) {
            const Uint32 a = r[x] >> 24;
            if (edgeRow || x == 0 || x == last) {
                if (a == 0) return out;
            } else if (a != 0xFF) {
                return out;
            }
        }
    }
    for (int y = 0; y < s->h; ++y) {
        Uint32* r = row(y);
        if (y == 0 || y == s->h - 1)
            for (int x = 0; x < s->w; ++x) r[x] |= 0xFF000000u;
        r[0] |= 0xFF000000u;
        r[last] |= 0xFF000000u;
    }
    out.opaque = true;
    return out;
}

TexturePtr textureFrom(SDL_Renderer* renderer, SDL_Surface* prepared) {
    TexturePtr t(prepared ? SDL_CreateTextureFromSurface(renderer, prepared) : nullptr);
    if (!t) return t;
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    return t;
}

MadeTexture makeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    PreparedSurface p = prepareSurface(surface);
    return {textureFrom(renderer, p.surface.get()), p.opaque};
}

} // namespace sq::sdl
