// text_cache.cpp: SDL2_ttf rendering of labels, cached in memory and in the pixel store.
#include "engine/sdl/text_cache.h"

#include "engine/sdl/textures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sys/stat.h>

namespace sq::sdl {

namespace {

// What tells this font file from another besides its name and size: its bytes, so that text set
// on another machine from the same font (baked with the game, or in the page, which unpacks its
// files anew at every visit) is known as the same.
std::string fileIdentity(const std::string& file, const struct stat& st) {
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    if (std::FILE* in = std::fopen(file.c_str(), "rb")) {
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
        std::fclose(in);
    }
    const PixelKey digest = pixelKey(bytes);
    return std::to_string(digest.lo) + "-" + std::to_string(digest.hi);
}

// The text's characters as code points; a broken sequence reads as U+FFFD, as the font's
// renderer takes it.
std::vector<Uint32> codePoints(const std::string& s) {
    std::vector<Uint32> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
        if (n == 0 || i + static_cast<std::size_t>(n) > s.size()) {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        Uint32 cp = n == 1 ? c : c & (0x7f >> n);
        for (int k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3f);
        out.push_back(cp);
        i += static_cast<std::size_t>(n);
    }
    return out;
}

// A fitted size kept in the pixel store with the text, as a picture of one pixel holding it: a
// start that finds it need not open the font to measure the words at size after size.
RunArt sizeArt(int px) {
    RunArt art;
    art.w = 1;
    const std::uint32_t pixel = 0xff000000u | static_cast<std::uint32_t>(px);
    appendRow(art, &pixel);
    return art;
}

std::optional<int> sizeOfArt(const std::optional<RunArt>& art) {
    if (!art || art->w != 1 || art->h != 1) return std::nullopt;
    std::uint32_t pixel = 0;
    rowPixels(*art, 0, &pixel);
    const int px = static_cast<int>(pixel & 0xffffffu);
    if (pixel >> 24 != 0xff || px <= 0 || px > 512) return std::nullopt;
    return px;
}

} // namespace

std::string textVersionOf(const std::string& fontFile) {
    struct stat st {};
    const TextLibrary* ttf = text();
    if (!ttf || ::stat(fontFile.c_str(), &st) != 0) return {};
    const SDL_version* v = ttf->Linked_Version();
    int ftMajor = 0, ftMinor = 0, ftPatch = 0;
    ttf->GetFreeTypeVersion(&ftMajor, &ftMinor, &ftPatch);
    return "text " + std::to_string(v->major) + "." + std::to_string(v->minor) + "." + std::to_string(v->patch) +
           " freetype " + std::to_string(ftMajor) + "." + std::to_string(ftMinor) + "." + std::to_string(ftPatch) +
           " " + fontFile + " " + std::to_string(st.st_size) + " " + fileIdentity(fontFile, st);
}

TextCache::TextCache(SDL_Renderer* renderer, std::string fontFile, LogFn log, bool keepSurfaces,
                     PixelStore* store, const BakedArt* baked, const std::string& knownVersion)
    : renderer_(renderer), fontFile_(std::move(fontFile)), log_(std::move(log)), keepSurfaces_(keepSurfaces),
      store_(store), baked_(baked && baked->enabled() ? baked : nullptr) {
    // A new font file or library version sets text anew.
    if (store_ || baked_) {
        const std::string version = knownVersion.empty() ? textVersionOf(fontFile_) : knownVersion;
        if (!version.empty()) fontVersion_ = version + "\n";
    }
}

TTF_Font* TextCache::font(int pixelSize) {
    if (fontMissing_) return nullptr;
    if (const auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second.get();
    ttf_ = text();
    FontPtr f(ttf_ ? ttf_->OpenFont(fontFile_.c_str(), pixelSize) : nullptr);
    if (!f) {
        fontMissing_ = true; // said once; labels stay blank rather than failing every frame
        log_("font " + fontFile_ + ": " + TTF_GetError());
        return nullptr;
    }
    ttf_->SetFontWrappedAlign(f.get(), TTF_WRAPPED_ALIGN_CENTER);
    if (fonts_.size() >= kMaxFonts) fonts_.erase(fonts_.begin());
    return fonts_.emplace(pixelSize, std::move(f)).first->second.get();
}

SurfacePtr TextCache::render(const Key& key) {
    const auto& [text, pixelSize, rgba, wrapPx] = key;
    PixelKey stored;
    if (!fontVersion_.empty()) {
        stored = pixelKey(fontVersion_ + std::to_string(pixelSize) + " " + std::to_string(rgba) + " " +
                          std::to_string(wrapPx) + "\n" + text);
        if (store_)
            if (const auto hit = store_->load(stored)) return decodeArt(*hit);
        if (baked_)
            if (const auto hit = baked_->load(stored)) return decodeArt(*hit);
    }
    TTF_Font* f = font(pixelSize);
    if (!f) return nullptr;
    const SDL_Color opaque{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
                           static_cast<Uint8>(rgba >> 8), 255};
    SurfacePtr s(ttf_->RenderUTF8_Blended_Wrapped(f, text.c_str(), opaque, static_cast<Uint32>(wrapPx)));
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888)
        s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (s && store_ && !fontVersion_.empty()) store_->save(stored, encodeArt(*s, false));
    return s;
}

TextExtent TextCache::measure(const std::string& text, int pixelSize, int wrapPx) {
    TextExtent e;
    TTF_Font* f = text.empty() || pixelSize <= 0 ? nullptr : font(std::min(pixelSize, 512));
    if (!f) return e;
    const auto widthOf = [f, this](const std::string& line) {
        int w = 0, h = 0;
        return ttf_->SizeUTF8(f, line.c_str(), &w, &h) == 0 ? w : 0;
    };
    // As the renderer wraps: it takes as many characters as fit in wrapPx, then goes back to just
    // after the last space or tab among them (or breaks the word where there is none), and a line
    // break always ends a line.
    std::size_t at = 0;
    while (at < text.size() || e.lines == 0) {
        const std::string rest = text.substr(at);
        int fitting = static_cast<int>(codePoints(rest).size());
        if (wrapPx > 0) {
            int extent = 0;
            if (ttf_->MeasureUTF8(f, rest.c_str(), wrapPx, &extent, &fitting) != 0) fitting = 1;
            fitting = std::max(fitting, 1);
        }
        std::size_t i = 0, afterDelimiter = std::string::npos;
        bool newLine = false;
        for (int count = 0; i < rest.size() && count < fitting;) {
            const auto c = static_cast<unsigned char>(rest[i]);
            i += c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : 4;
            ++count;
            if (c == '\n') {
                newLine = true;
                afterDelimiter = i;
                break;
            }
            if (wrapPx > 0 && (c == ' ' || c == '\t' || c == '\r')) afterDelimiter = i;
        }
        i = std::min(i, rest.size());
        std::size_t taken = i;
        if (afterDelimiter != std::string::npos && (newLine || i < rest.size()))
            taken = afterDelimiter;
        else if (i < rest.size())
            e.wordBroken = true; // no space to break at: the word is cut
        std::string line = rest.substr(0, taken);
        while (!line.empty() &&
               (line.back() == ' ' || line.back() == '\n' || line.back() == '\t' || line.back() == '\r'))
            line.pop_back();
        e.w = std::max(e.w, widthOf(line));
        ++e.lines;
        at += taken;
        if (taken == 0) break; // cannot happen with fitting >= 1; kept from looping for ever
    }
    e.h = (e.lines - 1) * ttf_->FontLineSkip(f) + ttf_->FontHeight(f); // as the renderer stacks lines
    return e;
}

int TextCache::fit(const std::string& text, int pixelSize, int wrapPx, int boxW, int boxH) {
    if (text.empty() || pixelSize <= 0 || boxW <= 0 || boxH <= 0) return pixelSize;
    const auto key = std::make_tuple(text, pixelSize, wrapPx, boxW, boxH);
    if (const auto it = fits_.find(key); it != fits_.end()) return it->second;
    PixelKey stored;
    if (!fontVersion_.empty()) {
        stored = pixelKey(fontVersion_ + "fit " + std::to_string(pixelSize) + " " + std::to_string(wrapPx) + " " +
                          std::to_string(boxW) + "x" + std::to_string(boxH) + "\n" + text);
        std::optional<int> kept;
        if (store_) kept = sizeOfArt(store_->load(stored));
        if (!kept && baked_) kept = sizeOfArt(baked_->load(stored));
        if (kept) return fits_[key] = *kept;
    }
    const int smallest =
        std::max(1, static_cast<int>(std::floor(static_cast<float>(pixelSize) * kSmallestShare)));
    const auto fitsAt = [&](int size, TextExtent& e) {
        e = measure(text, size, wrapPx);
        return e.lines == 0 || (!e.wordBroken && e.w <= boxW && e.h <= boxH); // no font: nothing to fit
    };
    int px = pixelSize, tooBig = pixelSize + 1;
    TextExtent e;
    while (px > smallest && !fitsAt(px, e)) {
        tooBig = px;
        // The next size to try: scaled by how far over it is (by area where it wraps), at least
        // one pixel smaller, so that few sizes are measured.
        const float over = wrapPx > 0
                               ? std::sqrt(static_cast<float>(boxW) * static_cast<float>(boxH) /
                                           std::max(1.0f, static_cast<float>(e.w) * static_cast<float>(e.h)))
                               : std::min(static_cast<float>(boxW) / static_cast<float>(std::max(1, e.w)),
                                          static_cast<float>(boxH) / static_cast<float>(std::max(1, e.h)));
        const int next = static_cast<int>(std::floor(static_cast<float>(px) * std::min(over, 0.97f)));
        px = std::max(smallest, std::min(px - 1, next));
    }
    // Lines break where they will, so a size between the last two tried may fit as well.
    for (TextExtent larger; px + 1 < tooBig && fitsAt(px + 1, larger);)
        ++px;
    // Only a size measured with the font: without it nothing was fitted.
    if (store_ && !fontVersion_.empty() && !fontMissing_) store_->save(stored, sizeArt(px));
    fits_[key] = px;
    return px;
}

bool TextCache::drawsAll(const std::string& text) {
    TTF_Font* f = font(32);
    if (!f) return false;
    for (const Uint32 cp : codePoints(text))
        if (cp != '\n' && !ttf_->GlyphIsProvided32(f, cp)) return false;
    return true;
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
