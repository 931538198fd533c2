// art_cache.h: textures of the game's art, rasterized from SVG at the exact pixel size they are
// drawn at (PNG files are loaded once at their own size). Entries are kept by (file, size) under a
// small LRU cap. A file whose drawn size keeps changing (a pulse, a live window resize) is
// re-rasterized at most a few times a second; in between its nearest cached size is drawn scaled,
// and the exact size follows once it holds still.
#pragma once

#include "engine/sdl/sdl_handles.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sq::sdl {

class ArtCache {
public:
    using LogFn = std::function<void(const std::string&)>;
    ArtCache(SDL_Renderer* renderer, std::filesystem::path artDir, LogFn log);

    // A texture of `image` (a path under the art folder) to draw at w x h pixels, or nullptr when
    // the file is missing or unreadable (said once in the log). `now` is seconds of the run's clock.
    SDL_Texture* get(const std::string& image, int w, int h, double now);
    [[nodiscard]] bool exists(const std::string& image);
    // Headless pictures are taken one frame at a time and must not depend on what came before.
    void setThrottle(bool on) { throttle_ = on; }
    [[nodiscard]] std::size_t entryCount() const { return entries_; }

    static constexpr std::size_t kMaxEntries = 256;
    static constexpr std::size_t kMaxBytes = std::size_t{128} << 20;
    static constexpr int kRastersPerSecond = 8; // per file, once it has one size cached

private:
    struct Entry {
        TexturePtr texture;
        int w = 0, h = 0;
        std::uint64_t lastUse = 0;
    };
    struct FileArt {
        bool loaded = false, missing = false, png = false;
        std::string svg;            // file text, rasterized again for each new size
        std::vector<Entry> sizes;
        std::deque<double> recent;  // times of the last rasterizations
    };
    FileArt& file(const std::string& image);
    Entry* rasterize(FileArt& f, const std::string& image, int w, int h);
    void evictIfFull();

    SDL_Renderer* renderer_;
    std::filesystem::path artDir_;
    LogFn log_;
    std::map<std::string, FileArt, std::less<>> files_;
    std::uint64_t useClock_ = 0;
    std::size_t entries_ = 0, bytes_ = 0;
    bool throttle_ = true;
};

} // namespace sq::sdl
