// sdl_handles.h: owning handles for every SDL resource, so each one is released exactly once.
// Only the files of src/engine/sdl include this (and SDL).
#pragma once

#include <SDL.h>
#include "engine/sdl/library_tables.h"

#include <memory>

namespace sq::sdl {

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct FontDeleter {
    void operator()(TTF_Font* f) const { textLibrary().table.CloseFont(f); } // opened by it, so it is in
};
struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { soundLibrary().table.FreeChunk(c); } // made by it, so it is in
};
struct MusicDeleter {
    void operator()(Mix_Music* m) const { soundLibrary().table.FreeMusic(m); }
};
// Closing frees the stream object too, so a loader given the raw pointer must not close it itself.
struct RWopsDeleter {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};

using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;
using RWopsPtr = std::unique_ptr<SDL_RWops, RWopsDeleter>;

} // namespace sq::sdl
