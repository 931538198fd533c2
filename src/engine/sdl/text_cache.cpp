// text_cache.cpp: SDL2_ttf rendering of labels, cached in memory and in the pixel store.
#include "engine/sdl/text_cache.h"

#include "engine/sdl/textures.h"

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>

namespace sq::sdl {

namespace {

// What tells this copy of the font file from another besides its name and size.
std::string fileIdentity([[maybe_unused]] const std::string& file, const struct stat& st) {
#ifdef __EMSCRIPTEN__
    // The page unpacks its files anew at every visit, each with the time of that visit: there the
    // font is known by its bytes.
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    if (std::FILE* in = std::fopen(file.c_str(), "rb")) {
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
        std::fclose(in);
    }
    const PixelKey digest = pixelKey(bytes);
    return std::to_string(digest.lo) + "-" + std::to_string(digest.hi);
#else
    return std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
#endif
}

} // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontFile, LogFn log, bool keepSurfaces,
                     PixelStore* store)
    : renderer_(renderer), fontFile_(std::move(fontFile)), log_(std::move(log)), keepSurfaces_(keepSurfaces),
      store_(store) {
    // A new font file or library version sets text anew; the file is known by its size and time.
    struct stat st {};
    if (store_ && ::stat(fontFile_.c_str(), &st) == 0) {
        const SDL_version* ttf = TTF_Linked_Version();
        fontVersion_ = "text " + std::to_string(ttf->major) + "." + std::to_string(ttf->minor) + "." +
                       std::to_string(ttf->patch) + " " + fontFile_ + " " + std::to_string(st.st_size) + " " +
                       fileIdentity(fontFile_, st) + "\n";
    }
}

TTF_Font* TextCache::font(int pixelSize) {
    if (fontMissing_) return nullptr;
    if (const auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second.get();
    FontPtr f(TTF_OpenFont(fontFile_.c_str(), pixelSize));
    if (!f) {
        fontMissing_ = true; // said once; labels stay blank rather than failing every frame
        log_("font " + fontFile_ + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontWrappedAlign(f.get(), TTF_WRAPPED_ALIGN_CENTER);
    if (fonts_.size() >= kMaxFonts) fonts_.erase(fonts_.begin());
    return fonts_.emplace(pixelSize, std::move(f)).first->second.get();
}

SurfacePtr TextCache::render(const Key& key) {
    const auto& [text, pixelSize, rgba, wrapPx] = key;
    PixelKey stored;
    if (store_ && !fontVersion_.empty()) {
        stored = pixelKey(fontVersion_ + std::to_string(pixelSize) + " " + std::to_string(rgba) + " " +
                          std::to_string(wrapPx) + "\n" + text);
        if (const auto hit = store_->load(stored)) return decodeArt(*hit);
    }
    TTF_Font* f = font(pixelSize);
    if (!f) return nullptr;
    const SDL_Color opaque{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
                           static_cast<Uint8>(rgba >> 8), 255};
    SurfacePtr s(TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), opaque, static_cast<Uint32>(wrapPx)));
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888)
        s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (s && store_ && !fontVersion_.empty()) store_->save(stored, encodeArt(*s, false));
    return s;
}

TextTexture TextCache::get(const std::string& text, int pixelSize, SDL_Color color, int wrapPx) {
    if (text.empty() || pixelSize <= 0) return {};
    pixelSize = std::min(pixelSize, 512);
    const std::uint32_t rgba = (std::uint32_t{color.r} << 24) | (std::uint32_t{color.g} << 16) |
                               (std::uint32_t{color.b} << 8); // alpha is applied when drawn
    Key key{text, pixelSize, rgba, std::max(0, wrapPx)};
    if (const auto it = entries_.find(key); it != entries_.end()) {
        Entry& e = it->second;
        e.lastUse = ++useClock_;
        return {e.texture.get(), e.surface.get(), e.w, e.h};
    }
    SurfacePtr s = render(key);
    if (!s) return {};
    Entry made{nullptr, nullptr, s->w, s->h, ++useClock_};
    if (keepSurfaces_) {
        SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceRLE(s.get(), 1); // mostly clear: encoded on the first blit, plain pixels freed
        made.surface = std::move(s);
    } else {
        made.texture = textureFrom(renderer_, s.get());
        if (!made.texture) return {};
    }
    if (entries_.size() >= kMaxEntries) {
        const auto oldest =
            std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
                return a.second.lastUse < b.second.lastUse;
            });
        entries_.erase(oldest);
    }
    Entry& e = entries_[std::move(key)] = std::move(made);
    return {e.texture.get(), e.surface.get(), e.w, e.h};
}

} // namespace sq::sdl
