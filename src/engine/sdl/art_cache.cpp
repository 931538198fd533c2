// art_cache.cpp: SVG and PNG art to textures (and surfaces), by drawn size, with an LRU cap.
#include "engine/sdl/art_cache.h"

#include "engine/sdl/late_libraries.h"
#include "engine/sdl/library_tables.h"
#include "engine/sdl/parallel_jobs.h"
#include "engine/sdl/svg_bands.h"
#include "engine/svg_structure.h"
#include "engine/threads.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace sq::sdl {

ArtCache::ArtCache(SDL_Renderer* renderer, std::filesystem::path artDir, LogFn log, bool keepSurfaces,
                   PixelStore* store, const BakedArt* baked)
    : renderer_(renderer), artDir_(std::move(artDir)), log_(std::move(log)), keepSurfaces_(keepSurfaces),
      store_(store), baked_(baked && baked->enabled() ? baked : nullptr) {}

ArtCache::~ArtCache() {
    if (late_ && late_->worker.joinable()) late_->worker.join();
}

PixelKey ArtCache::keyOf(const FileArt& f, int w, int h) {
    return pixelKey(f.version + std::to_string(w) + "x" + std::to_string(h) + "\n" + f.svg);
}

bool ArtCache::bandsIntoRuns(int w, int h) const {
    return keepsRuns(w, h) && bandsFor(w, h) > 1;
}

std::optional<ArtCache::Made> ArtCache::stored(const PixelKey& key) const {
    std::optional<RunArt> runs;
    if (store_) runs = store_->load(key);
    if (!runs && baked_) runs = baked_->load(key);
    if (!runs) return std::nullopt;
    return fromRuns(std::move(*runs), nullptr);
}

ArtCache::Made ArtCache::fromRuns(RunArt runs, const PixelKey* save) const {
    if (store_ && save) store_->save(*save, runs);
    Made made;
    made.opaque = runs.opaque;
    if (keepsRuns(runs.w, runs.h))
        made.runs = std::move(runs);
    else // small art, or drawn smaller than asked to keep its proportions
        made.surface = decodeArt(runs);
    return made;
}

ArtCache::Made ArtCache::make(const FileArt& f, int w, int h) const {
    const PixelKey key = keyOf(f, w, h);
    if (auto found = stored(key)) return std::move(*found);
    if (bandsIntoRuns(w, h))
        if (auto runs = rasterizeSvgRuns(f.svg, w, h, bandsFor(w, h)))
            return fromRuns(std::move(*runs), &key);
    return drawWhole(f, w, h, key);
}

ArtCache::Made ArtCache::drawWhole(const FileArt& f, int w, int h, const PixelKey& key) const {
    // A full-screen room is the longest job of a start: drawn in bands, it is done soonest.
    SurfacePtr raster = rasterizeSvg(f.svg, w, h, std::int64_t{w} * h >= kBandedPixels ? kArtBands : 1);
    if (!raster) {
        Made made;
        made.error = IMG_GetError();
        return made;
    }
    return keep(prepareSurface(std::move(raster)), &key);
}

ArtCache::Made ArtCache::keep(PreparedSurface p, const PixelKey* key) const {
    Made made;
    if (!p.surface) {
        made.error = SDL_GetError();
        return made;
    }
    made.opaque = p.opaque;
    const bool runs = keepsRuns(p.surface->w, p.surface->h);
    if (runs || (store_ && key)) made.runs = encodeArt(*p.surface, p.opaque);
    if (store_ && key) store_->save(*key, made.runs);
    if (!runs) {
        made.runs = {};
        if (!p.opaque && p.pixels) {
            // Soft art is kept run-length encoded by SDL, which frees a surface's own pixels
            // once coded but never those it only shows: the small picture gets its own copy.
            p.surface.reset(SDL_DuplicateSurface(p.surface.get()));
            p.pixels.reset();
            if (!p.surface) made.error = SDL_GetError();
        }
        made.surface = std::move(p.surface);
        made.pixels = std::move(p.pixels);
    }
    return made;
}

bool ArtCache::keepsRuns(int w, int h) const {
    return keepSurfaces_ && std::int64_t{w} * h >= kRunArtPixels;
}

ArtCache::Art* ArtCache::add(FileArt& f, const std::string& image, Made made, int w, int h) {
    auto art = std::make_unique<Art>();
    art->w = w;
    art->h = h;
    art->opaque = made.opaque;
    if (made.runs.w > 0) {
        art->runs = std::move(made.runs);
        art->bytes = art->runs.bytes();
    } else if (keepSurfaces_ && made.surface) {
        SDL_SetSurfaceBlendMode(made.surface.get(), art->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (!art->opaque) SDL_SetSurfaceRLE(made.surface.get(), 1);
        art->surface = std::move(made.surface);
        art->pixels = std::move(made.pixels);
        art->bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    } else {
        art->texture = textureFrom(renderer_, made.surface.get());
        art->bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    }
    if (art->runs.w <= 0 && !art->surface && !art->texture) {
        f.missing = true;
        log_("art " + image + ": " + (made.error.empty() ? SDL_GetError() : made.error));
        return nullptr;
    }
    if (bakeList_ && !f.png) bakeList_->push_back({f.picture, w, h});
    evictIfFull();
    art->lastUse = ++useClock_;
    ++entries_;
    bytes_ += art->bytes;
    f.sizes.push_back(std::move(art));
    return f.sizes.back().get();
}

SDL_Texture* ArtCache::textureOf(Art& art) {
    if (!art.texture && art.runs.w > 0) {
        const SurfacePtr plain = decodeArt(art.runs);
        art.texture = textureFrom(renderer_, plain.get());
    } else if (!art.texture && art.surface) {
        // RLE surfaces cannot be read directly: copy through a plain one.
        const SurfacePtr plain(SDL_ConvertSurfaceFormat(art.surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        art.texture = textureFrom(renderer_, plain.get());
    }
    return art.texture.get();
}

ArtCache::FileArt& ArtCache::file(const std::string& image) {
    FileArt& f = files_[image];
    if (f.loaded) return f;
    f.loaded = true;
    const std::filesystem::path path = artDir_ / image;
    f.png = path.extension() == ".png";
    if (f.png) {
        loadPng(f, image);
        return f;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    f.svg = text.str();
    // The rasterizer's version and the way its pixels are prepared: a change to either is new art.
    if (picturesVersion_.empty()) picturesVersion_ = picturesVersion();
    f.version = "svg " + (picturesVersion_.empty() ? "0.0.0" : picturesVersion_) + " argb-solid-ring 1 bands " +
                std::to_string(kArtBands) + " of " + std::to_string(kBandPixels) + "\n";
    f.picture = pixelKey(f.version + f.svg);
    if (!in || f.svg.empty()) {
        f.missing = true;
        log_("art " + image + ": cannot read " + path.string());
    } else if (auto damage = svgStructureError(f.svg)) {
        f.missing = true; // drawn as nothing rather than as whatever part of it the rasterizer makes out
        log_("art " + image + ": " + *damage);
    }
    return f;
}

void ArtCache::loadPng(FileArt& f, const std::string& image) {
    const PictureLibrary* img = pictures();
    SurfacePtr s(img ? img->Load((artDir_ / image).string().c_str()) : nullptr);
    if (!s) {
        f.missing = true;
        log_("art " + image + ": " + IMG_GetError());
        return;
    }
    const int w = s->w, h = s->h;
    add(f, image, keep(prepareSurface(std::move(s)), nullptr), w, h);
}

bool ArtCache::exists(const std::string& image) {
    return !file(image).missing;
}

void ArtCache::evictIfFull() {
    while (entries_ >= kMaxEntries || bytes_ >= kMaxBytes) {
        FileArt* oldestFile = nullptr;
        std::size_t oldest = 0;
        for (auto& [name, f] : files_)
            for (std::size_t i = 0; i < f.sizes.size(); ++i)
                if (!oldestFile || f.sizes[i]->lastUse < oldestFile->sizes[oldest]->lastUse) {
                    oldestFile = &f;
                    oldest = i;
                }
        if (!oldestFile) return;
        bytes_ -= oldestFile->sizes[oldest]->bytes;
        --entries_;
        oldestFile->sizes.erase(oldestFile->sizes.begin() + static_cast<std::ptrdiff_t>(oldest));
    }
}

ArtCache::Art* ArtCache::find(FileArt& f, int& w, int& h, double now, std::uint64_t who, bool& make) {
    make = false;
    w = std::min(w, 4096);
    h = std::min(h, 4096);
    // Entries are kept by the size asked for (the rasterizer keeps the art's aspect inside it).
    for (const auto& e : f.sizes)
        if (e->w == w && e->h == h) {
            e->lastUse = ++useClock_;
            return e.get();
        }
    Art* nearest = nullptr;
    double nearestGap = 0;
    for (const auto& e : f.sizes) {
        const double gap =
            std::abs(std::log(static_cast<double>(e->w) * e->h / (static_cast<double>(w) * h)));
        if (!nearest || gap < nearestGap) {
            nearest = e.get();
            nearestGap = gap;
        }
    }
    // Being made late: the nearest size stands in until it comes.
    if (nearest && std::find(f.late.begin(), f.late.end(), std::pair{w, h}) != f.late.end()) {
        nearest->lastUse = ++useClock_;
        return nearest;
    }
    if (who != 0 && throttle_) {
        auto [at, fresh] = lastRaster_.try_emplace(who, now);
        if (!fresh && nearest && now - at->second < kResizeGap) {
            nearest->lastUse = ++useClock_;
            return nearest;
        }
        at->second = now;
        if (lastRaster_.size() > 4096) lastRaster_.clear(); // long gone sprites
    }
    make = true;
    return nullptr;
}

ArtCache::Art* ArtCache::get(const std::string& image, int w, int h, double now, std::uint64_t who) {
    if (w <= 0 || h <= 0) return nullptr;
    FileArt& f = file(image);
    if (f.missing) return nullptr;
    if (f.png) {
        if (f.sizes.empty()) loadPng(f, image); // evicted a while ago
        if (f.sizes.empty()) return nullptr;
        f.sizes.front()->lastUse = ++useClock_;
        return f.sizes.front().get();
    }
    bool needed = false;
    if (Art* art = find(f, w, h, now, who, needed)) return art;
    return needed ? add(f, image, make(f, w, h), w, h) : nullptr;
}

void ArtCache::prefetch(std::span<const Request> wanted, double now, const std::function<void()>& meanwhile) {
    collectLate();
    std::vector<Job> jobs = planJobs(wanted, now);
    lookUpStored(jobs);
    if (lateArt_) setLateAside(jobs);
    drawJobs(jobs, meanwhile);
    finishJobs(jobs);
    keepJobs(jobs);
    startLate();
}

// The art that get() would make for these requests, each picture and size once.
std::vector<ArtCache::Job> ArtCache::planJobs(std::span<const Request> wanted, double now) {
    std::vector<Job> jobs;
    for (const Request& r : wanted) {
        if (r.w <= 0 || r.h <= 0) continue;
        FileArt& f = file(r.image);
        if (f.missing || f.png) continue;
        int w = r.w, h = r.h;
        bool needed = false;
        find(f, w, h, now, r.who, needed);
        if (needed && std::none_of(jobs.begin(), jobs.end(),
                                   [&](const Job& j) { return j.file == &f && j.w == w && j.h == h; }))
            jobs.push_back({&f, r.image, w, h, {}});
    }
    return jobs;
}

// Read back what an earlier run stored or the game was baked with; art kept as run code and not
// found is planned in bands.
void ArtCache::lookUpStored(std::vector<Job>& jobs) const {
    const auto lookUp = [&](std::size_t i) {
        Job& j = jobs[i];
        j.key = keyOf(*j.file, j.w, j.h);
        j.lookedUp = true;
        if (auto found = stored(j.key)) {
            j.made = std::move(*found);
            j.done = true;
        } else if (bandsIntoRuns(j.w, j.h)) {
            j.bands = BandedRuns::plan(j.file->svg, j.w, j.h, bandsFor(j.w, j.h));
        }
    };
    if (store_ || baked_) // reading files: over the cores
        runJobs(jobs.size(), lookUp);
    else
        for (std::size_t i = 0; i < jobs.size(); ++i)
            lookUp(i);
}

// Art with a stand-in at hand is made late, after this frame.
void ArtCache::setLateAside(std::vector<Job>& jobs) {
    std::vector<Job> now;
    for (Job& j : jobs) {
        if (!j.done && standIn(j)) {
            j.file->late.emplace_back(j.w, j.h);
            lateQueue_.push_back(std::move(j));
        } else {
            now.push_back(std::move(j));
        }
    }
    jobs = std::move(now);
}

// One batch of the bands of every picture and the whole of the others, the largest first: it is
// over soonest when the longest job starts at once, and at most a band a core is in memory.
void ArtCache::drawJobs(std::vector<Job>& jobs, const std::function<void()>& meanwhile) const {
    struct Task {
        std::size_t job;
        int band; // -1: the whole picture
        std::int64_t pixels;
    };
    std::vector<Task> tasks;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const Job& j = jobs[i];
        if (j.done) continue;
        if (j.bands)
            for (int b = 0; b < j.bands->bands(); ++b)
                tasks.push_back({i, b, j.bands->pixels(b)});
        else
            tasks.push_back({i, -1, std::int64_t{j.w} * j.h});
    }
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const Task& a, const Task& b) { return a.pixels > b.pixels; });
    runJobs(
        tasks.size(),
        [&](std::size_t t) {
            Job& j = jobs[tasks[t].job];
            if (tasks[t].band >= 0)
                j.bands->draw(tasks[t].band);
            else // not in the store, and a root that cannot be banded
                j.made = drawWhole(*j.file, j.w, j.h, j.key);
        },
        meanwhile);
}

// The bands of each picture joined into its code, in the order asked for.
void ArtCache::finishJobs(std::vector<Job>& jobs) const {
    for (Job& j : jobs)
        if (!j.done && j.bands) {
            auto runs = j.bands->finish();
            j.made = runs ? fromRuns(std::move(*runs), &j.key) : drawWhole(*j.file, j.w, j.h, j.key);
        }
}

void ArtCache::keepJobs(std::vector<Job>& jobs) {
    for (Job& j : jobs) {
        const auto& sizes = j.file->sizes;
        if (std::any_of(sizes.begin(), sizes.end(),
                        [&](const auto& e) { return e->w == j.w && e->h == j.h; }))
            continue; // made meanwhile, by a get() that could not wait
        add(*j.file, j.image, std::move(j.made), j.w, j.h);
    }
}

// Something to draw scaled until the art is made: a size already kept, or the nearest size baked.
bool ArtCache::standIn(Job& j) {
    FileArt& f = *j.file;
    if (!f.sizes.empty()) return true;
    if (!baked_) return false;
    const auto sizes = baked_->sizesOf(f.picture);
    const std::pair<int, int>* nearest = nullptr;
    double nearestGap = 0;
    for (const auto& s : sizes) {
        const double gap =
            std::abs(std::log(static_cast<double>(s.first) * s.second / (static_cast<double>(j.w) * j.h)));
        if (!nearest || gap < nearestGap) {
            nearest = &s;
            nearestGap = gap;
        }
    }
    if (!nearest) return false;
    auto found = stored(keyOf(f, nearest->first, nearest->second));
    return found && add(f, j.image, std::move(*found), nearest->first, nearest->second) != nullptr;
}

void ArtCache::collectLate() {
    if (!late_) return;
    if constexpr (kHaveThreads) {
        if (!late_->done) return;
        late_->worker.join();
    } else { // the page: made here, a frame after it was asked for
        drawJobs(late_->jobs, {});
        finishJobs(late_->jobs);
    }
    for (const Job& j : late_->jobs) {
        auto& late = j.file->late;
        late.erase(std::remove(late.begin(), late.end(), std::pair{j.w, j.h}), late.end());
    }
    keepJobs(late_->jobs);
    late_.reset();
}

void ArtCache::startLate() {
    if (late_ || lateQueue_.empty()) return;
    late_ = std::make_unique<LateBatch>();
    late_->jobs = std::move(lateQueue_);
    lateQueue_.clear();
    if constexpr (kHaveThreads) {
        LateBatch& batch = *late_;
        batch.worker = std::thread([this, &batch] {
            drawJobs(batch.jobs, {});
            finishJobs(batch.jobs);
            batch.done = true;
        });
    }
}

} // namespace sq::sdl
