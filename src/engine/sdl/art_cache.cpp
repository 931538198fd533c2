// art_cache.cpp: SVG and PNG art to textures, by drawn size, with an LRU cap.
#include "engine/sdl/art_cache.h"

#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace sq::sdl {

ArtCache::ArtCache(SDL_Renderer* renderer, std::filesystem::path artDir, LogFn log)
    : renderer_(renderer), artDir_(std::move(artDir)), log_(std::move(log)) {}

ArtCache::FileArt& ArtCache::file(const std::string& image) {
    FileArt& f = files_[image];
    if (f.loaded) return f;
    f.loaded = true;
    const std::filesystem::path path = artDir_ / image;
    f.png = path.extension() == ".png";
    if (f.png) {
        SurfacePtr s(IMG_Load(path.string().c_str()));
        TexturePtr t(s ? SDL_CreateTextureFromSurface(renderer_, s.get()) : nullptr);
        if (!t) {
            f.missing = true;
            log_("art " + image + ": " + IMG_GetError());
            return f;
        }
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
        f.sizes.push_back({std::move(t), s->w, s->h, ++useClock_});
        ++entries_;
        bytes_ += static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4;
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

bool ArtCache::exists(const std::string& image) { return !file(image).missing; }

ArtCache::Entry* ArtCache::rasterize(FileArt& f, const std::string& image, int w, int h) {
    RWopsPtr rw(SDL_RWFromConstMem(f.svg.data(), static_cast<int>(f.svg.size())));
    SurfacePtr s(rw ? IMG_LoadSizedSVG_RW(rw.get(), w, h) : nullptr);
    TexturePtr t(s ? SDL_CreateTextureFromSurface(renderer_, s.get()) : nullptr);
    if (!t) {
        f.missing = true;
        log_("art " + image + ": " + (s ? SDL_GetError() : IMG_GetError()));
        return nullptr;
    }
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    evictIfFull();
    f.sizes.push_back({std::move(t), w, h, ++useClock_});
    ++entries_;
    bytes_ += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    return &f.sizes.back();
}

void ArtCache::evictIfFull() {
    while (entries_ >= kMaxEntries || bytes_ >= kMaxBytes) {
        FileArt* oldestFile = nullptr;
        std::size_t oldest = 0;
        for (auto& [name, f] : files_)
            for (std::size_t i = 0; i < f.sizes.size(); ++i)
                if (!oldestFile || f.sizes[i].lastUse < oldestFile->sizes[oldest].lastUse) {
                    oldestFile = &f;
                    oldest = i;
                }
        if (!oldestFile) return;
        const Entry& e = oldestFile->sizes[oldest];
        bytes_ -= static_cast<std::size_t>(e.w) * static_cast<std::size_t>(e.h) * 4;
        --entries_;
        oldestFile->sizes.erase(oldestFile->sizes.begin() + static_cast<std::ptrdiff_t>(oldest));
    }
}

SDL_Texture* ArtCache::get(const std::string& image, int w, int h, double now) {
    if (w <= 0 || h <= 0) return nullptr;
    FileArt& f = file(image);
    if (f.missing) return nullptr;
    if (f.png) {
        f.sizes.front().lastUse = ++useClock_;
        return f.sizes.front().texture.get();
    }
    w = std::min(w, 4096);
    h = std::min(h, 4096);
    // Entries are kept by the size asked for (the rasterizer keeps the art's aspect inside it).
    Entry* nearest = nullptr;
    double nearestGap = 0;
    for (Entry& e : f.sizes) {
        if (e.w == w && e.h == h) {
            e.lastUse = ++useClock_;
            return e.texture.get();
        }
        const double gap = std::abs(std::log(static_cast<double>(e.w) * e.h / (static_cast<double>(w) * h)));
        if (!nearest || gap < nearestGap) {
            nearest = &e;
            nearestGap = gap;
        }
    }
    while (!f.recent.empty() && f.recent.front() < now - 1.0) f.recent.pop_front();
    if (throttle_ && nearest && static_cast<int>(f.recent.size()) >= kRastersPerSecond) {
        nearest->lastUse = ++useClock_;
        return nearest->texture.get();
    }
    f.recent.push_back(now);
    Entry* made = rasterize(f, image, w, h);
    return made ? made->texture.get() : nullptr;
}

} // namespace sq::sdl
