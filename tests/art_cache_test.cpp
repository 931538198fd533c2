// art_cache_test.cpp: art rasterized at the size it is drawn, kept, throttled while its size keeps
// changing, and capped.
#include "engine/sdl/art_cache.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <set>

namespace sq::test {
namespace {

class ArtCacheTest : public ::testing::Test {
  protected:
    ArtCacheTest()
        : target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(target.get())),
          cache(renderer.get(), art.path(), [this](const std::string& line) { logs.push_back(line); }) {
        writeFile(art / "dot.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="-5 -5 10 10">)"
                  R"(<circle r="5" fill="#f00"/></svg>)");
    }
    static int widthOf(SDL_Texture* t) {
        int w = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
        return w;
    }
    TempDir art;
    sdl::SurfacePtr target;
    sdl::RendererPtr renderer;
    std::vector<std::string> logs;
    sdl::ArtCache cache;
};

TEST_F(ArtCacheTest, SameSizeIsRasterizedOnce) {
    ASSERT_NE(cache.get("dot.svg", 40, 40, 0), nullptr);
    SDL_Texture* a = cache.textureOf(*cache.get("dot.svg", 40, 40, 0));
    EXPECT_EQ(widthOf(a), 40);
    EXPECT_EQ(cache.textureOf(*cache.get("dot.svg", 40, 40, 0.5)), a);
    EXPECT_NE(cache.textureOf(*cache.get("dot.svg", 41, 41, 0.5)), a);
    EXPECT_EQ(cache.entryCount(), 2u);
}

TEST_F(ArtCacheTest, ASpriteThatKeepsChangingSizeIsThrottledThenCatchesUp) {
    const std::uint64_t pulsing = 7;
    EXPECT_EQ(widthOf(cache.textureOf(*cache.get("dot.svg", 20, 20, 1.0, pulsing))), 20);
    // Growing frame by frame: the nearest size so far stands in.
    EXPECT_EQ(widthOf(cache.textureOf(*cache.get("dot.svg", 22, 22, 1.02, pulsing))), 20);
    EXPECT_EQ(widthOf(cache.textureOf(*cache.get("dot.svg", 24, 24, 1.04, pulsing))), 20);
    // Other sprites are not held back by it.
    EXPECT_EQ(widthOf(cache.textureOf(*cache.get("dot.svg", 23, 23, 1.04, 8))), 23);
    EXPECT_EQ(widthOf(cache.textureOf(*cache.get("dot.svg", 24, 24, 1.05, pulsing))), 23);
    // Once the gap has passed it gets its exact size again.
    EXPECT_EQ(widthOf(cache.textureOf(*cache.get("dot.svg", 30, 30, 1.2, pulsing))), 30);
    cache.setThrottle(false);
    EXPECT_EQ(widthOf(cache.textureOf(*cache.get("dot.svg", 31, 31, 1.21, pulsing))), 31);
}

TEST_F(ArtCacheTest, EntriesStayUnderTheCapLeastRecentlyUsedFirst) {
    cache.setThrottle(false);
    SDL_Texture* kept = cache.textureOf(*cache.get("dot.svg", 8, 8, 0));
    for (int i = 0; i < static_cast<int>(sdl::ArtCache::kMaxEntries) + 40; ++i) {
        ASSERT_NE(cache.get("dot.svg", 9 + i % 40, 9 + i / 40, 0), nullptr); // small, all different
        EXPECT_EQ(cache.textureOf(*cache.get("dot.svg", 8, 8, 0)), kept)
            << "in use every frame, never evicted";
    }
    EXPECT_LE(cache.entryCount(), sdl::ArtCache::kMaxEntries);
}

TEST_F(ArtCacheTest, MissingArtIsNothingAndSaidOnce) {
    EXPECT_EQ(cache.get("gone.svg", 10, 10, 0), nullptr);
    EXPECT_EQ(cache.get("gone.svg", 12, 12, 0), nullptr);
    EXPECT_FALSE(cache.exists("gone.svg"));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("gone.svg"), std::string::npos);
}

} // namespace
} // namespace sq::test
