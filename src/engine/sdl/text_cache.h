// text_cache.h: text labels set in the game's font (font_lookup.h), kept by (text, pixel size, colour, wrap
// width) under a small LRU cap, with one open font per pixel size. For the software renderer a label is kept
// as a run-length encoded surface the painter blits straight onto the target; for the others as a texture.
// With a pixel store, a label set by an earlier run is read back instead of set again.
#pragma once

#include "engine/sdl/pixel_store.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace sq::sdl {

struct TextTexture {
    SDL_Texture* texture = nullptr; // without keepSurfaces
    SDL_Surface* surface = nullptr; // with keepSurfaces
    int w = 0, h = 0;
};

class TextCache {
  public:
    using LogFn = std::function<void(const std::string&)>;
    TextCache(SDL_Renderer* renderer, std::string fontFile, LogFn log, bool keepSurfaces = false,
              PixelStore* store = nullptr);

    // Centred lines wrapped at wrapPx (0: only at line breaks). Empty when the font is missing.
    TextTexture get(const std::string& text, int pixelSize, SDL_Color color, int wrapPx);

    static constexpr std::size_t kMaxEntries = 128;
    static constexpr std::size_t kMaxFonts = 8;

  private:
    using Key = std::tuple<std::string, int, std::uint32_t, int>;
    struct Entry {
        TexturePtr texture;
        SurfacePtr surface;
        int w = 0, h = 0;
        std::uint64_t lastUse = 0;
    };
    TTF_Font* font(int pixelSize);
    [[nodiscard]] SurfacePtr render(const Key& key); // ARGB8888, from the store when it has it

    SDL_Renderer* renderer_;
    std::string fontFile_;
    std::string fontVersion_; // what set text depends on besides its own key
    LogFn log_;
    bool keepSurfaces_;
    PixelStore* store_;
    bool fontMissing_ = false;
    std::map<int, FontPtr> fonts_;
    std::map<Key, Entry> entries_;
    std::uint64_t useClock_ = 0;
};

} // namespace sq::sdl
