// art_cache_test.cpp: art rasterized at the size it is drawn, kept, throttled while its size keeps
// changing, and capped; a batch over several threads and a pixel store give the same pixels as
// rasterizing one picture after another.
#include "engine/sdl/art_cache.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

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

// Pictures with several shapes, soft edges and a gradient, at sizes a screen asks for at once.
struct Batch {
    Batch() {
        for (int i = 0; i < 6; ++i)
            writeFile(
                art / ("p" + std::to_string(i) + ".svg"),
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="80" viewBox="0 0 100 80">)"
                R"(<defs><linearGradient id="g"><stop offset="0" stop-color="#3af"/>)"
                R"(<stop offset="1" stop-color="#f5a"/></linearGradient></defs>)"
                R"svg(<rect x="4" y="4" width="92" height="72" rx="18" fill="url(#g)"/>)svg"
                R"(<circle cx=")" +
                    std::to_string(20 + i * 12) + R"(" cy="40" r="15" fill="#fff" opacity="0.7"/></svg>)");
        for (int i = 0; i < 24; ++i)
            wanted.push_back({"p" + std::to_string(i % 6) + ".svg", 60 + i * 17, 40 + i * 13, 0});
    }
    // The pixels of every wanted picture, made by a cache with this store (or none).
    std::vector<std::vector<std::uint32_t>> pixels(sdl::PixelStore* store, bool batch) {
        sdl::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
        sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
        sdl::ArtCache cache(
            renderer.get(), art.path(), [](const std::string&) {}, true, store);
        if (batch) cache.prefetch(wanted, 0);
        std::vector<std::vector<std::uint32_t>> out;
        for (const auto& w : wanted) {
            const std::size_t before = cache.entryCount();
            sdl::ArtCache::Art* a = cache.get(w.image, w.w, w.h, 0);
            if (batch) {
                EXPECT_EQ(cache.entryCount(), before) << "made in the batch already";
            }
            if (!a) return {};
            // Large art is kept as run code, small art as an SDL surface: both here.
            const sdl::SurfacePtr plain =
                a->surface
                    ? sdl::SurfacePtr(SDL_ConvertSurfaceFormat(a->surface.get(), SDL_PIXELFORMAT_ARGB8888, 0))
                    : sdl::decodeArt(a->runs);
            const auto* p = static_cast<const std::uint32_t*>(plain->pixels);
            out.emplace_back(p, p + plain->w * plain->h);
        }
        return out;
    }
    TempDir art;
    std::vector<sdl::ArtCache::Request> wanted;
};

TEST(ArtBatch, ThreadsAndTheStoreGiveTheSamePixelsAsOneAtATime) {
    Batch b;
    const auto oneByOne = b.pixels(nullptr, false);
    ASSERT_EQ(oneByOne.size(), b.wanted.size());
    EXPECT_EQ(b.pixels(nullptr, true), oneByOne) << "rasterized side by side";
    TempDir cache;
    {
        sdl::PixelStore store(cache / "pixels");
        EXPECT_EQ(b.pixels(&store, true), oneByOne) << "rasterized, and saved";
    }
    // Read back: each file read is marked as just used, and none is added.
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(5);
    std::size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(cache / "pixels")) {
        std::filesystem::last_write_time(e.path(), longAgo);
        ++files;
    }
    EXPECT_EQ(files, b.wanted.size());
    sdl::PixelStore store(cache / "pixels");
    EXPECT_EQ(b.pixels(&store, true), oneByOne) << "read back from the store";
    store.flush();
    for (const auto& e : std::filesystem::directory_iterator(cache / "pixels")) {
        EXPECT_GT(e.last_write_time(), longAgo + std::chrono::hours(1)) << e.path();
        --files;
    }
    EXPECT_EQ(files, 0u);
}

} // namespace
} // namespace sq::test
