// text_cache.h: text labels set in the game's font (font_lookup.h), kept by (text, pixel size, colour, wrap
// width) under a small LRU cap, with one open font per pixel size. For the software renderer a label is kept
// as a run-length encoded surface the painter blits straight onto the target; for the others as a texture.
// With a pixel store, a label set by an earlier run (or baked with the game) is read back instead of set
// again. A label with a box is set at the largest size that fits it (`fit`), so a longer translation shrinks
// instead of running over its panel or button.
#pragma once

#include "engine/sdl/baked_art.h"
#include "engine/sdl/pixel_store.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace sq::sdl {

// How a text lies out at one size: its widest line and its lines' height in pixels, and whether a
// word had to be broken because it is wider than the wrap width by itself.
struct TextExtent {
    int w = 0, h = 0, lines = 0;
    bool wordBroken = false;
};

struct TextTexture {
    SDL_Texture* texture = nullptr; // without keepSurfaces
    SDL_Surface* surface = nullptr; // with keepSurfaces
    int w = 0, h = 0;
};

// What text set in `fontFile` depends on besides its own key: the file (its path, size and bytes)
// and the versions of SDL2_ttf and FreeType (loading SDL2_ttf if need be); empty when the file
// cannot be read or the library is missing.
[[nodiscard]] std::string textVersionOf(const std::string& fontFile);

class TextCache {
  public:
    using LogFn = std::function<void(const std::string&)>;
    // `knownVersion`: textVersionOf(fontFile) as the last start found it (library_answers.h), so
    // that text is looked up in the stores before SDL2_ttf is loaded; empty: worked out here.
    TextCache(SDL_Renderer* renderer, std::string fontFile, LogFn log, bool keepSurfaces = false,
              PixelStore* store = nullptr, const BakedArt* baked = nullptr, const std::string& knownVersion = "");

    // Centred lines wrapped at wrapPx (0: only at line breaks). Empty when the font is missing.
    TextTexture get(const std::string& text, int pixelSize, SDL_Color color, int wrapPx);

    // The lines as get() sets them, measured without drawing; empty when the font is missing.
    [[nodiscard]] TextExtent measure(const std::string& text, int pixelSize, int wrapPx);
    // The largest pixel size up to pixelSize at which the text fits boxW x boxH without a broken
    // word, down to kSmallestShare of pixelSize (below that it stays there, running over).
    [[nodiscard]] int fit(const std::string& text, int pixelSize, int wrapPx, int boxW, int boxH);
    // Whether the font draws every character of the text (no empty boxes in its place).
    [[nodiscard]] bool drawsAll(const std::string& text);

    static constexpr std::size_t kMaxEntries = 128;
    static constexpr float kSmallestShare = 0.5f;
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
    const TextLibrary* ttf_ = nullptr; // once a font is open
    std::string fontFile_;
    std::string fontVersion_; // what set text depends on besides its own key
    LogFn log_;
    bool keepSurfaces_;
    PixelStore* store_;
    const BakedArt* baked_; // text baked with the game, read after the store
    bool fontMissing_ = false;
    std::map<int, FontPtr> fonts_;
    std::map<Key, Entry> entries_;
    std::map<std::tuple<std::string, int, int, int, int>, int> fits_; // (text, px, wrap, box w, h) -> px
    std::uint64_t useClock_ = 0;
};

} // namespace sq::sdl
