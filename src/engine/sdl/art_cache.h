// art_cache.h: the game's art, rasterized from SVG at the exact pixel size it is drawn at (PNG
// files are loaded once at their own size). Entries are kept by (file, size) under a small LRU
// cap. A sprite whose drawn size keeps changing (a pulse, a live window resize) gets its art
// re-rasterized a few times a second at most; in between the nearest cached size is drawn scaled,
// and the exact size follows once it holds still.
//
// With the software renderer large art is kept only as its run code (run_art.h), which the painter
// draws straight onto the target: a fraction of the memory of its pixels; small art as an SDL
// run-length encoded surface blitted onto it. Both are several times faster than a texture copy
// for art that is mostly clear or solid.
//
// A frame's new art is made as one batch (prefetch), spread over the cores; with a pixel store,
// art rasterized by an earlier run at the same size is read back instead, and so is art baked
// with the game (baked_art.h). With late art on (windowed runs), art found in neither but near in
// size to art at hand is drawn scaled from that at first while its own is made on other threads,
// and swapped in a few frames later. Textures are made on the calling thread only.
#pragma once

#include "engine/sdl/baked_art.h"
#include "engine/sdl/band_runs.h"
#include "engine/sdl/pixel_store.h"
#include "engine/sdl/textures.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace sq::sdl {

class ArtCache {
  public:
    using LogFn = std::function<void(const std::string&)>;
    ArtCache(SDL_Renderer* renderer, std::filesystem::path artDir, LogFn log, bool keepSurfaces = false,
             PixelStore* store = nullptr, const BakedArt* baked = nullptr);
    ~ArtCache(); // waits for the late art still being made
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;
    // The picture library's version as the last start found it (library_answers.h), so that art
    // is looked up in the stores before the library is in; otherwise the library is asked.
    void setPicturesVersion(std::string version) { picturesVersion_ = std::move(version); }

    struct Art {
        int w = 0, h = 0;    // the size asked for
        RunArt runs;         // kept with keepSurfaces for large art: drawn from directly
        SurfacePtr surface;  // kept with keepSurfaces for small art: run-length encoded by SDL
        SurfacePtr pixels;   // owns the pixels of `surface` when it was converted in place
        TexturePtr texture;  // made on first use with keepSurfaces
        bool opaque = false; // every pixel: may be copied without blending
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
    };
    // Art of `image` (a path under the art folder) to draw at w x h pixels; nullptr when the file
    // is missing or unreadable (said once in the log). `now` is seconds of the run's clock; `who`
    // names the sprite asking (0: nobody in particular, never throttled).
    Art* get(const std::string& image, int w, int h, double now, std::uint64_t who = 0);
    struct Request {
        std::string image;
        int w = 0, h = 0;
        std::uint64_t who = 0;
    };
    // Makes, all at once, the art that get() with these arguments would make one by one; the same
    // pixels either way. `meanwhile` runs on this thread while the other cores rasterize.
    void prefetch(std::span<const Request> wanted, double now, const std::function<void()>& meanwhile = {});
    SDL_Texture* textureOf(Art& art);
    [[nodiscard]] bool exists(const std::string& image);
    // Headless pictures are taken one frame at a time and must not depend on what came before.
    void setThrottle(bool on) { throttle_ = on; }
    // Art missing from the stores may be drawn scaled from a near size for a few frames (windowed
    // runs; headless pictures are always exact).
    void setLateArt(bool on) { lateArt_ = on; }
    // Art is being made late: a frame soon will swap it in.
    [[nodiscard]] bool latePending() const { return late_ != nullptr || !lateQueue_.empty(); }
    // Baking: every drawing rasterized from here on is listed with its size.
    void setBakeList(std::vector<BakedSize>* list) { bakeList_ = list; }
    [[nodiscard]] std::size_t entryCount() const { return entries_; }

    static constexpr std::size_t kMaxEntries = 1024;
    static constexpr std::size_t kMaxBytes = std::size_t{128} << 20;
    static constexpr double kResizeGap = 0.125; // seconds between new sizes for one sprite
    // From this many pixels up art is kept as run code: backgrounds and cards, where it saves
    // megabytes. Below, SDL's own encoding of a small sprite blits a little faster.
    static constexpr int kRunArtPixels = 256 * 256;

  private:
    std::string picturesVersion_;
    struct FileArt {
        bool loaded = false, missing = false, png = false;
        std::string svg;     // file text, rasterized again for each new size
        std::string version; // what the pixels of one size depend on besides it
        PixelKey picture;    // of both: names the drawing among the baked art
        std::vector<std::unique_ptr<Art>> sizes;
        std::vector<std::pair<int, int>> late; // sizes being made late
    };
    struct Made {
        RunArt runs;        // with keepSurfaces, large art
        SurfacePtr surface; // otherwise: the pixels to keep or to make the texture of
        SurfacePtr pixels;  // owns the pixels of `surface` when it was converted in place
        bool opaque = false;
        std::string error; // when there is neither
    };
    // One picture to make in a batch, from planning to keeping.
    struct Job {
        FileArt* file;
        std::string image;
        int w, h;
        Made made;
        bool done = false, lookedUp = false; // found in a store; looked for there, keyed
        PixelKey key{};
        std::optional<BandedRuns> bands; // art kept as run code, drawn band by band
    };
    // Art made late on a thread of its own, kept by the first prefetch after it is done.
    struct LateBatch {
        std::vector<Job> jobs;
        std::thread worker;
        std::atomic<bool> done{false};
    };
    // The phases of prefetch, in order.
    std::vector<Job> planJobs(std::span<const Request> wanted, double now);
    void lookUpStored(std::vector<Job>& jobs) const;
    void setLateAside(std::vector<Job>& jobs);
    void drawJobs(std::vector<Job>& jobs, const std::function<void()>& meanwhile) const;
    void finishJobs(std::vector<Job>& jobs) const;
    void keepJobs(std::vector<Job>& jobs);
    // Late art: a stand-in drawn meanwhile, the batch started, kept when done.
    bool standIn(Job& j);
    void collectLate();
    void startLate();

    FileArt& file(const std::string& image);
    // What get() does before it rasterizes: the entry to use, or nullptr with `make` set when the
    // art is to be made at (w, h) (clamped), or nullptr alone when there is none.
    Art* find(FileArt& f, int& w, int& h, double now, std::uint64_t who, bool& make);
    [[nodiscard]] static PixelKey keyOf(const FileArt& f, int w, int h);
    [[nodiscard]] bool bandsIntoRuns(int w, int h) const;
    // Art an earlier run stored, in the form this cache keeps.
    [[nodiscard]] std::optional<Made> stored(const PixelKey& key) const; // any thread
    // Run code in the form this cache keeps, saved under `save` when given.
    [[nodiscard]] Made fromRuns(RunArt runs, const PixelKey* save) const;
    [[nodiscard]] Made make(const FileArt& f, int w, int h) const;                           // any thread
    [[nodiscard]] Made drawWhole(const FileArt& f, int w, int h, const PixelKey& key) const; // any thread
    // Prepared pixels in the form this cache keeps, saved under `key` when there is one.
    [[nodiscard]] Made keep(PreparedSurface p, const PixelKey* key) const; // any thread
    [[nodiscard]] bool keepsRuns(int w, int h) const;
    Art* add(FileArt& f, const std::string& image, Made made, int w, int h);
    void loadPng(FileArt& f, const std::string& image);
    void evictIfFull();

    SDL_Renderer* renderer_;
    std::filesystem::path artDir_;
    LogFn log_;
    bool keepSurfaces_;
    PixelStore* store_;
    std::map<std::string, FileArt, std::less<>> files_;
    std::map<std::uint64_t, double> lastRaster_; // by sprite: when it last got a new size
    std::uint64_t useClock_ = 0;
    std::size_t entries_ = 0, bytes_ = 0;
    bool throttle_ = true, lateArt_ = false;
    const BakedArt* baked_;
    std::vector<BakedSize>* bakeList_ = nullptr;
    std::unique_ptr<LateBatch> late_; // being made
    std::vector<Job> lateQueue_;      // waiting for the batch before to end
};

} // namespace sq::sdl
