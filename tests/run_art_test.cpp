// run_art_test.cpp: run code round trips, damaged code is refused, and drawing from the code puts
// the same pixels on a target as SDL's own blit of the plain picture.
#include "engine/sdl/run_art.h"

#include <gtest/gtest.h>
#include <random>

namespace sq::test {
namespace {

using sdl::SurfacePtr;

// A picture with every kind of span: runs of one colour, clear runs, opaque gradients, soft edges.
SurfacePtr sample(int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    std::mt19937 rng(3);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            const int band = (x / 7 + y / 5) % 4;
            row[x] = band == 0   ? 0xFF3366CCu                                               // solid run
                     : band == 1 ? 0x00000000u                                               // clear
                     : band == 2 ? 0xFF000000u | (static_cast<Uint32>(x * 9 + y) & 0xFFFFFF) // gradient
                                 : (static_cast<Uint32>(rng() % 254 + 1) << 24) | 0x80FF20u; // soft
        }
    }
    return s;
}

bool samePixels(const SDL_Surface& a, const SDL_Surface& b, int tolerance = 0) {
    if (a.w != b.w || a.h != b.h) return false;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w * 4; ++x) {
            const int pa = static_cast<const Uint8*>(a.pixels)[y * a.pitch + x];
            const int pb = static_cast<const Uint8*>(b.pixels)[y * b.pitch + x];
            if (std::abs(pa - pb) > tolerance) return false;
        }
    return true;
}

TEST(RunArt, CodeRoundTripsAndReadsBack) {
    const SurfacePtr s = sample(53, 17);
    const sdl::RunArt art = sdl::encodeArt(*s, false);
    EXPECT_LT(art.code.size(), static_cast<std::size_t>(53 * 17)) << "runs make it smaller";
    const SurfacePtr back = sdl::decodeArt(art);
    ASSERT_TRUE(back);
    EXPECT_TRUE(samePixels(*s, *back));
    const auto read = sdl::artFromCode(art.w, art.h, art.opaque, art.code);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->rows, art.rows);
}

TEST(RunArt, DamagedCodeIsRefused) {
    constexpr std::uint32_t run = 0x80000000u, solid = 0x40000000u;
    const struct {
        const char* what;
        std::vector<std::uint32_t> code;
    } cases[] = {
        {"a run past the end of its row", {run | 5, 1, run | 4, 2}},
        {"a count of nothing", {0, run | 4, 1, run | 4, 2}},
        {"a run without its pixel", {run | 4, 1, run | 4}},
        {"literals past the end of the code", {solid | 4, 1, 2, 3, 4, solid | 4, 1, 2}},
        {"a row too short", {run | 4, 1}},
        {"words after the last row", {run | 4, 1, run | 4, 2, 7}},
        {"a word of no kind", {run | solid | 4, 1, run | 4, 2}},
    };
    ASSERT_TRUE(sdl::artFromCode(4, 2, false, {run | 4, 1, solid | 2, 5, 6, 2, 7, 8}));
    for (const auto& c : cases)
        EXPECT_FALSE(sdl::artFromCode(4, 2, false, c.code)) << c.what;
}

// What SDL's blit puts on the same target from the plain picture: where, what is clipped, how
// soft pixels blend.
TEST(RunArt, DrawingMatchesSdlsBlit) {
    const SurfacePtr s = sample(40, 30);
    const sdl::RunArt art = sdl::encodeArt(*s, false);
    const struct {
        const char* what;
        int x, y, srcW;
        SDL_Rect clip;
    } cases[] = {
        {"inside", 5, 4, 40, {0, 0, 64, 48}},
        {"over the top left corner", -9, -6, 40, {0, 0, 64, 48}},
        {"over the bottom right corner", 40, 30, 40, {0, 0, 64, 48}},
        {"clipped to a stage", 2, 2, 40, {10, 8, 20, 15}},
        {"left part only, as a bar fills", 6, 6, 17, {0, 0, 64, 48}},
    };
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888})
        for (const auto& c : cases) {
            SurfacePtr ours(SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, format));
            SurfacePtr theirs(SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, format));
            for (SDL_Surface* t : {ours.get(), theirs.get()})
                SDL_FillRect(t, nullptr, SDL_MapRGBA(t->format, 200, 120, 40, 255));
            sdl::drawRuns(art, c.srcW, ours.get(), c.x, c.y, c.clip);
            SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
            SDL_SetClipRect(theirs.get(), &c.clip);
            SDL_Rect src{0, 0, c.srcW, s->h}, dst{c.x, c.y, c.srcW, s->h};
            SDL_BlitSurface(s.get(), &src, theirs.get(), &dst);
            // SDL's blitters round a step or two apart from one layout to the next (and from its C
            // routine, which ours follows): soft pixels may differ by that much, no more.
            const bool abgr = format == SDL_PIXELFORMAT_ABGR8888;
            EXPECT_TRUE(samePixels(*ours, *theirs, 2)) << c.what << (abgr ? ", ABGR" : ", ARGB");
        }
}

} // namespace
} // namespace sq::test
