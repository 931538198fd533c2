// art_cache.cpp: SVG and PNG art to textures (and surfaces), by drawn size, with an LRU cap.
#include "engine/sdl/art_cache.h"

#include "engine/sdl/band_runs.h"
#include "engine/sdl/parallel_jobs.h"
#include "engine/sdl/svg_bands.h"
#include "engine/svg_structure.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace sq::sdl {

ArtCache::ArtCache(SDL_Renderer* renderer, std::filesystem::path artDir, LogFn log, bool keepSurfaces,
                   PixelStore* store)
    : renderer_(renderer), artDir_(std::move(artDir)), log_(std::move(log)), keepSurfaces_(keepSurfaces),
      store_(store) {}

ArtCache::Made ArtCache::make(const FileArt& f, int w, int h) const {
    const PixelKey key = pixelKey(f.version + std::to_string(w) + "x" + std::to_string(h) + "\n" + f.svg);
    Made made;
    if (store_)
        if (auto stored = store_->load(key)) {
            made.opaque = stored->opaque;
            if (keepsRuns(w, h))
                made.runs = std::move(*stored);
            else
                made.surface = decodeArt(*stored);
            return made;
        }
    // A full-screen room is the longest job of a start: drawn in bands, it is done soonest.
    const bool banded = std::int64_t{w} * h >= kBandedPixels;
    if (banded && keepsRuns(w, h))
        if (auto runs = rasterizeSvgRuns(f.svg, w, h)) { // kept as run code: never whole pixels
            if (store_) store_->save(key, *runs);
            made.opaque = runs->opaque;
            if (keepsRuns(runs->w, runs->h))
                made.runs = std::move(*runs);
            else // drawn smaller than asked, to keep its proportions
                made.surface = decodeArt(*runs);
            return made;
        }
    SurfacePtr raster = rasterizeSvg(f.svg, w, h, banded ? kArtBands : 1);
    if (!raster) {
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
    const SDL_version* img = IMG_Linked_Version();
    f.version = "svg " + std::to_string(img->major) + "." + std::to_string(img->minor) + "." +
                std::to_string(img->patch) + " argb-solid-ring 1 bands " + std::to_string(kArtBands) + "\n";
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
    SurfacePtr s(IMG_Load((artDir_ / image).string().c_str()));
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
    struct Job {
        FileArt* file;
        const std::string* image;
        int w, h;
        Made made;
    };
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
            jobs.push_back({&f, &r.image, w, h, {}});
    }
    // The largest first: the batch is over soonest when the longest job starts at once.
    std::vector<std::size_t> order(jobs.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::int64_t{jobs[a].w} * jobs[a].h > std::int64_t{jobs[b].w} * jobs[b].h;
    });
    runJobs(
        order.size(),
        [&](std::size_t i) {
            Job& j = jobs[order[i]];
            j.made = make(*j.file, j.w, j.h);
        },
        meanwhile);
    for (Job& j : jobs) // on this thread, in the order asked for
        add(*j.file, *j.image, std::move(j.made), j.w, j.h);
}

} // namespace sq::sdl
