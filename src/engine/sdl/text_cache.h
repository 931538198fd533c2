// text_cache.h: text labels as textures, set in Andika, kept by (text, pixel size, colour, wrap
// width) under a small LRU cap, with one open font per pixel size.
#pragma once

#include "engine/sdl/sdl_handles.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace sq::sdl {

inline constexpr const char* kFontFile = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
};

class TextCache {
  public:
    using LogFn = std::function<void(const std::string&)>;
    TextCache(SDL_Renderer* renderer, std::string fontFile, LogFn log);

    // Centred lines wrapped at wrapPx (0: only at line breaks). Empty when the font is missing.
    TextTexture get(const std::string& text, int pixelSize, SDL_Color color, int wrapPx);

    static constexpr std::size_t kMaxEntries = 128;
    static constexpr std::size_t kMaxFonts = 8;

  private:
    using Key = std::tuple<std::string, int, std::uint32_t, int>;
    struct Entry {
        TexturePtr texture;
        int w = 0, h = 0;
        std::uint64_t lastUse = 0;
    };
    TTF_Font* font(int pixelSize);

    SDL_Renderer* renderer_;
    std::string fontFile_;
    LogFn log_;
    bool fontMissing_ = false;
    std::map<int, FontPtr> fonts_;
    std::map<Key, Entry> entries_;
    std::uint64_t useClock_ = 0;
};

} // namespace sq::sdl
