// run_art.cpp: coding rows of pixels as runs, and drawing from the code.
#include "engine/sdl/run_art.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sq::sdl {

namespace {

// Codes each row of a picture on its own and notes where its code starts, so drawing can begin at
// any row without reading those above. The top bit of a head word marks a run, the next one
// literals that are all opaque, neither bit literals to be blended; the rest is the count. Art is
// built by encodeArt or the append functions, or taken from stored words by artFromCode, which
// checks them because the drawing loops do not. drawRuns clips first, then drawRows fills, copies
// or blends straight from the code.
constexpr std::uint32_t kRun = 0x80000000u, kSolid = 0x40000000u, kKind = kRun | kSolid;
constexpr std::size_t kMinRun = 3; // shorter repeats cost less as literals

bool solid(std::uint32_t p) {
    return (p >> 24) == 0xff;
}

// Groups end with the row, so a run going on into the next row is coded twice. Four equal pixels
// R, two opaque ones G B and a clear one T give seven words: kRun | 4, R, kSolid | 2, G, B, 1, T.
void encodeRow(const std::uint32_t* p, std::size_t n, std::vector<std::uint32_t>& out) {
    std::size_t i = 0;
    while (i < n) {
        std::size_t j = i + 1;
        while (j < n && p[j] == p[i])
            ++j;
        if (j - i >= kMinRun) {
            out.push_back(kRun | static_cast<std::uint32_t>(j - i));
            out.push_back(p[i]);
            i = j;
            continue;
        }
        // Literals up to the next run worth coding, all opaque (copied) or not (blended).
        const std::size_t from = i;
        const bool opaque = solid(p[i]);
        // The first pixel always passes: its opacity matches itself and a run there was taken
        // above. The lookahead of three has to agree with kMinRun, or a group could come out empty
        // and the loop stand still.
        while (i < n && solid(p[i]) == opaque && !(i + 2 < n && p[i] == p[i + 1] && p[i] == p[i + 2]))
            ++i;
        out.push_back((opaque ? kSolid : 0) | static_cast<std::uint32_t>(i - from));
        out.insert(out.end(), p + from, p + i);
    }
}

// Steps by pitch, in bytes, since a row may be padded beyond its pixels.
const std::uint32_t* rowOf(const SDL_Surface& s, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s.pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * s.pitch);
}

std::uint32_t* rowOf(SDL_Surface& s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * s.pitch);
}

// Source over, straight alpha, as SDL's own blitter computes it: red and blue side by side in one
// multiply, green in another.
inline std::uint32_t over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    // A difference below zero wraps, but the bits under the mask still come out right after the
    // shift. For green, 0xff over 0 at alpha 0x80 gives 0xff00 * 0x80 >> 8 = 0x7f80, masked to
    // 0x7f00.
    const std::uint32_t rb = ((d & 0xff00ff) + (((s & 0xff00ff) - (d & 0xff00ff)) * a >> 8)) & 0xff00ff;
    const std::uint32_t g = ((d & 0xff00) + (((s & 0xff00) - (d & 0xff00)) * a >> 8)) & 0xff00;
    // For one byte a ^ 0xff is 255 - a, so the sum stays within 255 and the shift below loses
    // nothing.
    const std::uint32_t da = a + ((d >> 24) * (a ^ 0xff) >> 8);
    return rb | g | (da << 24);
}

// 0xff102030 becomes 0xff302010. Alpha and green stay put, so a swapped pixel can go through
// over() unchanged in method.
inline std::uint32_t swapRedBlue(std::uint32_t p) {
    return (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
}

template <bool Swap> inline std::uint32_t inTarget(std::uint32_t p) {
    if constexpr (Swap)
        return swapRedBlue(p);
    else
        return p;
}

// Most of a frame is spans of one colour: 16 bytes a store where the machine has them.
inline void fillPixels(std::uint32_t* out, int n, std::uint32_t p) {
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(p));
    // The span may start at any pixel, hence the unaligned store. Ten pixels take two stores and
    // leave two for the loop below, which does all of them without SSE2.
    for (; n >= 4; n -= 4, out += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), four);
#endif
    for (; n > 0; --n)
        *out++ = p;
}

// One pixel stands for the whole span, so alpha is tested once: clear leaves the target alone,
// opaque overwrites, the rest blends.
template <bool Swap> void fillSpan(std::uint32_t* out, int n, std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 0) return;
    p = inTarget<Swap>(p);
    if (a == 0xff) {
        fillPixels(out, n, p);
        return;
    }
    for (int i = 0; i < n; ++i)
        out[i] = over(p, out[i]);
}

// For literals marked kSolid, so alpha is not looked at.
template <bool Swap> void copySpan(std::uint32_t* out, int n, const std::uint32_t* in) {
    if constexpr (Swap) {
        for (int i = 0; i < n; ++i)
            out[i] = swapRedBlue(in[i]);
    } else {
        std::memcpy(out, in, static_cast<std::size_t>(n) * 4);
    }
}

template <bool Swap> void blendSpan(std::uint32_t* out, int n, const std::uint32_t* in) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t a = in[i] >> 24;
        // encodeRow puts no opaque pixel in these groups, but artFromCode does not check that;
        // over() would not give such a pixel back exactly.
        if (a == 0xff)
            out[i] = inTarget<Swap>(in[i]);
        else if (a != 0)
            out[i] = over(inTarget<Swap>(in[i]), out[i]);
    }
}

// from and to are columns of the art, top and bottom rows of the target, and x, y is where the
// art's corner falls. Nothing is checked here: the caller must have clipped all four to both the
// art and the target.
template <bool Swap>
void drawRows(const RunArt& art, SDL_Surface& target, int x, int y, int from, int to, int top, int bottom) {
    for (int row = top; row < bottom; ++row) {
        const std::uint32_t* code = art.code.data() + art.rows[static_cast<std::size_t>(row - y)];
        std::uint32_t* line = rowOf(target, row);
        // Stops at to and leaves the rest of the row unread, as the next row starts from its own
        // offset.
        for (int ax = 0; ax < to;) {
            const std::uint32_t head = *code++;
            const int n = static_cast<int>(head & ~kKind);
            // The part of the group that shows. A group of 6 at column 4 with from = 7 and to = 20
            // gives 7 to 10: three pixels, starting three into its literals. A hidden group must
            // still be stepped over.
            const int a = std::max(ax, from), b = std::min(ax + n, to);
            if (head & kRun) {
                if (a < b) fillSpan<Swap>(line + x + a, b - a, *code);
                ++code;
                ax += n;
                continue;
            }
            if (a < b) {
                if (head & kSolid)
                    copySpan<Swap>(line + x + a, b - a, code + (a - ax));
                else
                    blendSpan<Swap>(line + x + a, b - a, code + (a - ax));
            }
            code += n;
            ax += n;
        }
    }
}

} // namespace

// Reads art.w pixels, so the width must be set beforehand. The offset is noted before the code
// grows, and rows and h advance together.
void appendRow(RunArt& art, const std::uint32_t* pixels) {
    art.rows.push_back(static_cast<std::uint32_t>(art.code.size()));
    encodeRow(pixels, static_cast<std::size_t>(art.w), art.code);
    ++art.h;
}

void appendRows(RunArt& art, const SDL_Surface& argb) {
    art.rows.reserve(art.rows.size() + static_cast<std::size_t>(argb.h));
    for (int y = 0; y < argb.h; ++y)
        appendRow(art, rowOf(argb, y));
}

// Code holds no positions, so it is copied as it is and only the row offsets move: with 100 words
// present, rows at 0 and 7 become 100 and 107. Both arts must have the same width, since readers
// count a row up to art.w.
void appendArt(RunArt& art, const RunArt& below) {
    const auto at = static_cast<std::uint32_t>(art.code.size());
    art.code.insert(art.code.end(), below.code.begin(), below.code.end());
    for (const std::uint32_t r : below.rows)
        art.rows.push_back(at + r);
    art.h += below.h;
}

// Copies both kinds of literals alike, with no blending. out needs room for art.w pixels.
void rowPixels(const RunArt& art, int y, std::uint32_t* out) {
    const std::uint32_t* code = art.code.data() + art.rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < art.w;) {
        const std::uint32_t head = *code++;
        const int n = static_cast<int>(head & ~kKind);
        if (head & kRun) {
            std::fill_n(out + x, n, *code++);
        } else {
            std::memcpy(out + x, code, static_cast<std::size_t>(n) * 4);
            code += n;
        }
        x += n;
    }
}

RunArt encodeArt(const SDL_Surface& argb, bool opaque) {
    // The height starts at 0 because appendRow counts it up.
    RunArt art{argb.w, 0, opaque, {}, {}};
    appendRows(art, argb);
    art.code.shrink_to_fit();
    return art;
}

// Walks every group once, so that the readers can do without bounds checks, and notes each row's
// start on the way.
std::optional<RunArt> artFromCode(int w, int h, bool opaque, std::vector<std::uint32_t> code) {
    if (w <= 0 || h <= 0) return std::nullopt;
    RunArt art{w, h, opaque, std::move(code), {}};
    art.rows.reserve(static_cast<std::size_t>(h));
    const std::size_t size = art.code.size();
    std::size_t at = 0;
    for (int y = 0; y < h; ++y) {
        art.rows.push_back(static_cast<std::uint32_t>(at));
        for (std::size_t x = 0; x < static_cast<std::size_t>(w);) {
            if (at >= size) return std::nullopt;
            const std::uint32_t head = art.code[at++];
            const std::size_t n = head & ~kKind;
            // A zero count would never advance x, a count past the row's end would write outside
            // it, and no group has both kind bits set.
            if (n == 0 || n > static_cast<std::size_t>(w) - x || (head & kKind) == kKind) return std::nullopt;
            const std::size_t words = (head & kRun) ? 1 : n;
            if (words > size - at) return std::nullopt;
            at += words;
            x += n;
        }
    }
    // Words left over mean the code belongs to another size.
    if (at != size) return std::nullopt;
    return art;
}

SurfacePtr decodeArt(const RunArt& art) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, art.w, art.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) return s;
    for (int y = 0; y < art.h; ++y)
        rowPixels(art, y, rowOf(*s, y));
    return s;
}

void drawRuns(const RunArt& art, int srcW, SDL_Surface* target, int x, int y, const SDL_Rect& clip) {
    if (!target || art.w <= 0 || art.h <= 0) return;
    // Cuts the art to srcW, the clip and the target at once. Art 20 wide at x = -5 on a wide
    // target shows from 0 to 15, which is columns 5 to 20 of the art.
    const int left = std::max({x, clip.x, 0});
    const int right = std::min({x + std::min(srcW, art.w), clip.x + clip.w, target->w});
    const int top = std::max({y, clip.y, 0});
    const int bottom = std::min({y + art.h, clip.y + clip.h, target->h});
    if (left >= right || top >= bottom) return;
    const Uint32 format = target->format->format;
    // The formats without alpha keep their colours in the same places and leave the top byte
    // unused, so one loop serves both.
    const bool argb = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
    const bool abgr = format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_BGR888;
    if (!argb && !abgr) { // rare: let SDL convert
        SurfacePtr plain = decodeArt(art);
        if (!plain) return;
        SDL_SetSurfaceBlendMode(plain.get(), art.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_Rect src{0, 0, std::min(srcW, art.w), art.h}, dst{x, y, src.w, src.h};
        SDL_SetClipRect(target, &clip);
        SDL_BlitSurface(plain.get(), &src, target, &dst);
        return;
    }
    const bool mustLock = SDL_MUSTLOCK(target);
    // Without the lock the pixels may not be touched, so nothing is drawn.
    if (mustLock && SDL_LockSurface(target) != 0) return;
    if (argb)
        drawRows<false>(art, *target, x, y, left - x, right - x, top, bottom);
    else
        drawRows<true>(art, *target, x, y, left - x, right - x, top, bottom);
    if (mustLock) SDL_UnlockSurface(target);
}

} // namespace sq::sdl
