// art_cache.h: the game's art, rasterized from SVG at the exact pixel size it is drawn at (PNG
// files are loaded once at their own size). Entries are kept by (file, size) under a small LRU
// cap. A sprite whose drawn size keeps changing (a pulse, a live window resize) gets its art
// re-rasterized a few times a second at most; in between the nearest cached size is drawn scaled,
// and the exact size follows once it holds still.
//
// With the software renderer the art is also kept as a run-length encoded surface, which the
// painter copies straight onto the target: several times faster than a texture copy for art that
// is mostly clear or solid.
#pragma once

#include "engine/sdl/textures.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sq::sdl {

class ArtCache {
  public:
    using LogFn = std::function<void(const std::string&)>;
    ArtCache(SDL_Renderer* renderer, std::filesystem::path artDir, LogFn log, bool keepSurfaces = false);

    struct Art {
        int w = 0, h = 0;    // the size asked for
        SurfacePtr surface;  // kept with keepSurfaces: ready to blit
        SurfacePtr pixels;   // owns the pixels of `surface` when it was converted in place
        TexturePtr texture;  // made on first use with keepSurfaces
        bool opaque = false; // every pixel: may be copied without blending
        std::uint64_t lastUse = 0;
    };
    // Art of `image` (a path under the art folder) to draw at w x h pixels; nullptr when the file
    // is missing or unreadable (said once in the log). `now` is seconds of the run's clock; `who`
    // names the sprite asking (0: nobody in particular, never throttled).
    Art* get(const std::string& image, int w, int h, double now, std::uint64_t who = 0);
    SDL_Texture* textureOf(Art& art);
    [[nodiscard]] bool exists(const std::string& image);
    // Headless pictures are taken one frame at a time and must not depend on what came before.
    void setThrottle(bool on) { throttle_ = on; }
    [[nodiscard]] std::size_t entryCount() const { return entries_; }

    static constexpr std::size_t kMaxEntries = 1024;
    static constexpr std::size_t kMaxBytes = std::size_t{128} << 20;
    static constexpr double kResizeGap = 0.125; // seconds between new sizes for one sprite

  private:
    struct FileArt {
        bool loaded = false, missing = false, png = false;
        std::string svg; // file text, rasterized again for each new size
        std::vector<std::unique_ptr<Art>> sizes;
    };
    FileArt& file(const std::string& image);
    Art* add(FileArt& f, const std::string& image, SurfacePtr raster, int w, int h);
    void loadPng(FileArt& f, const std::string& image);
    void evictIfFull();

    SDL_Renderer* renderer_;
    std::filesystem::path artDir_;
    LogFn log_;
    bool keepSurfaces_;
    std::map<std::string, FileArt, std::less<>> files_;
    std::map<std::uint64_t, double> lastRaster_; // by sprite: when it last got a new size
    std::uint64_t useClock_ = 0;
    std::size_t entries_ = 0, bytes_ = 0;
    bool throttle_ = true;
};

} // namespace sq::sdl
