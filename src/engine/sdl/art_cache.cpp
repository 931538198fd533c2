// art_cache.cpp: SVG and PNG art to textures (and surfaces), by drawn size, with an LRU cap.
#include "engine/sdl/art_cache.h"

#include <SDL_image.h>
#include <cmath>
#include <fstream>
#include <sstream>

namespace sq::sdl {

ArtCache::ArtCache(SDL_Renderer* renderer, std::filesystem::path artDir, LogFn log, bool keepSurfaces)
    : renderer_(renderer), artDir_(std::move(artDir)), log_(std::move(log)), keepSurfaces_(keepSurfaces) {}

ArtCache::Art* ArtCache::add(FileArt& f, const std::string& image, SurfacePtr raster, int w, int h) {
    PreparedSurface p = prepareSurface(std::move(raster));
    auto art = std::make_unique<Art>();
    art->w = w;
    art->h = h;
    art->opaque = p.opaque;
    if (!keepSurfaces_) art->texture = textureFrom(renderer_, p.surface.get());
    if (!p.surface || (!keepSurfaces_ && !art->texture)) {
        f.missing = true;
        log_("art " + image + ": " + SDL_GetError()); // SDL_image reports through SDL's error too
        return nullptr;
    }
    if (keepSurfaces_) {
        SDL_SetSurfaceBlendMode(p.surface.get(), art->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (!art->opaque) SDL_SetSurfaceRLE(p.surface.get(), 1);
        art->surface = std::move(p.surface);
        art->pixels = std::move(p.pixels);
    }
    evictIfFull();
    art->lastUse = ++useClock_;
    ++entries_;
    bytes_ += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    f.sizes.push_back(std::move(art));
    return f.sizes.back().get();
}

SDL_Texture* ArtCache::textureOf(Art& art) {
    if (!art.texture && art.surface) {
        // RLE surfaces cannot be read directly: copy through a plain one.
        SurfacePtr plain(SDL_ConvertSurfaceFormat(art.surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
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
    if (!in || f.svg.empty()) {
        f.missing = true;
        log_("art " + image + ": cannot read " + path.string());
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
    add(f, image, std::move(s), w, h);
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
        const Art& e = *oldestFile->sizes[oldest];
        bytes_ -= static_cast<std::size_t>(e.w) * static_cast<std::size_t>(e.h) * 4;
        --entries_;
        oldestFile->sizes.erase(oldestFile->sizes.begin() + static_cast<std::ptrdiff_t>(oldest));
    }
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
    RWopsPtr rw(SDL_RWFromConstMem(f.svg.data(), static_cast<int>(f.svg.size())));
    SurfacePtr raster(rw ? IMG_LoadSizedSVG_RW(rw.get(), w, h) : nullptr);
    return add(f, image, std::move(raster), w, h);
}

} // namespace sq::sdl
