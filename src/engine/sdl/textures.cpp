// textures.cpp: conversion, opacity scan, texture.
#include "engine/sdl/textures.h"

#include <cstddef>

namespace sq::sdl {

namespace {

// Turns a surface into ARGB8888 pixels and then into a texture, noting on the way whether it can
// pass for opaque. prepareSurface scans alpha first, makes the outer ring solid if the scan
// passes, and swaps red and blue where the layout needs it. The row functions take a band's place
// in the whole picture, so whole surfaces go through them as a band starting at row 0.
Uint32* row(SDL_Surface* s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                     static_cast<std::ptrdiff_t>(y) * s->pitch);
}

bool nearlyOpaque(SDL_Surface* s) {
    return nearlyOpaqueRows(*s, 0, s->h);
}

void solidify(SDL_Surface* s) {
    solidifyRows(*s, 0, s->h);
}

} // namespace

// Alpha is the top byte of both 32-bit layouts the art comes in. Opaque but for the outer ring.
bool nearlyOpaqueRows(SDL_Surface& s, int top, int height) {
    // height is the whole picture's, so a band of one or two rows still passes; a picture under 3
    // pixels either way has no interior to judge by.
    if (s.w < 3 || height < 3) return false;
    const int last = s.w - 1;
    for (int y = 0; y < s.h; ++y) {
        const Uint32* r = row(&s, y);
        // Only the picture's own first and last rows count as edges, not a band's: with height
        // 300, a band at top 200 meets its edge row at y 99.
        const bool edgeRow = top + y == 0 || top + y == height - 1;
        for (int x = 0; x < s.w; ++x) {
            const Uint32 a = r[x] >> 24;
            if (edgeRow || x == 0 || x == last) {
                // A ring pixel may be soft but not fully clear, so rounded or cut-out corners keep
                // the art blended.
                if (a == 0) return false;
            } else if (a != 0xFF) {
                return false;
            }
        }
    }
    return true;
}

void solidifyRows(SDL_Surface& s, int top, int height) {
    for (int y = 0; y < s.h; ++y) {
        Uint32* r = row(&s, y);
        if (top + y == 0 || top + y == height - 1)
            for (int x = 0; x < s.w; ++x)
                r[x] |= 0xFF000000u;
        r[0] |= 0xFF000000u;
        r[s.w - 1] |= 0xFF000000u;
    }
}

void swapRedBlue(SDL_Surface& s) {
    for (int y = 0; y < s.h; ++y) {
        Uint32* r = row(&s, y);
        for (int x = 0; x < s.w; ++x) {
            const Uint32 p = r[x];
            // Alpha and green stay put while the outer colour bytes trade places: 0xFF112233
            // becomes 0xFF332211.
            r[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
        }
    }
}

PreparedSurface prepareSurface(SurfacePtr surface) {
    PreparedSurface out;
    if (!surface) return out;
    const Uint32 format = surface->format->format;
    if (format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_ARGB8888) {
        // Both layouts keep alpha in the top byte, so the pixels are turned round where they lie:
        // no second buffer of the picture's size, soft art or opaque.
        const bool opaque = nearlyOpaque(surface.get());
        if (opaque) solidify(surface.get());
        if (format == SDL_PIXELFORMAT_ABGR8888) swapRedBlue(*surface);
        // This surface only borrows the pixel memory, so the original moves into out.pixels to
        // keep it alive. If creation fails, the original is freed on return and the result is
        // empty.
        out.surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, surface->w, surface->h, 32,
                                                             surface->pitch, SDL_PIXELFORMAT_ARGB8888));
        if (out.surface) {
            out.pixels = std::move(surface);
            out.opaque = opaque;
        }
        return out;
    }
    out.surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (out.surface && nearlyOpaque(out.surface.get())) { // other layouts, now ARGB
        solidify(out.surface.get());
        out.opaque = true;
    }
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
    // Preparation may rewrite pixels in place, so it works on a duplicate and the caller's surface
    // stays unchanged.
    PreparedSurface p = prepareSurface(SurfacePtr(surface ? SDL_DuplicateSurface(surface) : nullptr));
    return {textureFrom(renderer, p.surface.get()), p.opaque};
}

} // namespace sq::sdl
