// text_cache.cpp: SDL2_ttf rendering of labels, cached.
#include "engine/sdl/text_cache.h"

#include "engine/sdl/textures.h"

#include <algorithm>

namespace sq::sdl {

TextCache::TextCache(SDL_Renderer* renderer, std::string fontFile, LogFn log)
    : renderer_(renderer), fontFile_(std::move(fontFile)), log_(std::move(log)) {}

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

TextTexture TextCache::get(const std::string& text, int pixelSize, SDL_Color color, int wrapPx) {
    if (text.empty() || pixelSize <= 0) return {};
    pixelSize = std::min(pixelSize, 512);
    const std::uint32_t rgba = (std::uint32_t{color.r} << 24) | (std::uint32_t{color.g} << 16) |
                               (std::uint32_t{color.b} << 8); // alpha is applied when drawn
    Key key{text, pixelSize, rgba, std::max(0, wrapPx)};
    if (const auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUse = ++useClock_;
        return {it->second.texture.get(), it->second.w, it->second.h};
    }
    TTF_Font* f = font(pixelSize);
    if (!f) return {};
    const SDL_Color opaque{color.r, color.g, color.b, 255};
    SurfacePtr s(
        TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), opaque, static_cast<Uint32>(std::max(0, wrapPx))));
    TexturePtr t = makeTexture(renderer_, s.get()).texture;
    if (!t) return {};
    if (entries_.size() >= kMaxEntries) {
        const auto oldest =
            std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
                return a.second.lastUse < b.second.lastUse;
            });
        entries_.erase(oldest);
    }
    Entry& e = entries_[std::move(key)];
    e = {std::move(t), s->w, s->h, ++useClock_};
    return {e.texture.get(), e.w, e.h};
}

} // namespace sq::sdl
