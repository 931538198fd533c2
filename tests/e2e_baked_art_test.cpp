// e2e_baked_art_test.cpp: the art (and text) baked with the game. Read at start it draws the
// pixels the rasterizer draws, it is what the current art rasterizes to (baked again when a drawing
// changes), and a window of another size draws the nearest baked size scaled at first and its
// own art a few frames later.
#include "run_binary.h"

#include <cstdlib>
#include <set>

namespace sq::test {
namespace {

const std::filesystem::path kBaked = SQUEAKY_BUILD_BAKED_DIR;

std::set<std::string> filesIn(const std::filesystem::path& dir) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().extension() == ".px") names.insert(e.path().filename().string());
    return names;
}

// The menu on a first launch, headless at `size`, its art and text kept in the store `tag`.
std::string menuPicture(const TempDir& dir, const std::string& tag, const std::string& size,
                        const std::string& baked) {
    const RunResult r =
        runSqueaky({"--headless", "--window", size, "--frames", "1", "--offline", "--ads", "none", "--prefs",
                    tag + ".prefs", "--screenshot", tag + ".png"},
                   dir.path(), {"SQUEAKY_BAKED_ART=" + baked, "SQUEAKY_CACHE=" + (dir / tag).string()});
    EXPECT_EQ(r.status, 0) << tag << ": " << r.err;
    return readFile(dir / (tag + ".png"));
}

TEST(BakedArt, ReadAtStartItDrawsTheRasterizersPixelsForTheArtAsItIsNow) {
    ASSERT_TRUE(std::filesystem::is_regular_file(kBaked / "sizes.txt")) << "the build bakes the art";
    const std::set<std::string> baked = filesIn(kBaked);
    for (const std::string size : {"1280x720", "1920x1080"}) {
        SCOPED_TRACE(size);
        TempDir dir;
        const std::string drawn = menuPicture(dir, "drawn", size, "");
        const std::string read = menuPicture(dir, "read", size, kBaked.string());
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(read, drawn) << "baked art draws what rasterizing draws";
        // Rasterized, the art and the text go into the store; read from the baked art, nothing
        // does: every picture and label of the menu is baked, under its key as it is now.
        const std::set<std::string> rasterized = filesIn(dir / "drawn/pixels");
        const std::set<std::string> storedWithBaked = filesIn(dir / "read/pixels");
        std::size_t art = 0;
        for (const std::string& f : rasterized)
            if (baked.count(f)) ++art;
        EXPECT_GE(art, 10u) << "the menu's art is baked";
        EXPECT_TRUE(storedWithBaked.empty()) << storedWithBaked.size() << " pictures made although baked";
        for (const std::string& f : storedWithBaked)
            EXPECT_EQ(baked.count(f), 0u) << f << " was rasterized although baked";
        EXPECT_EQ(storedWithBaked.size() + art, rasterized.size())
            << "a picture of the menu is missing from the baked art: is it stale?";
    }
}

TEST(BakedArt, EveryDrawingIsAnInputOfTheBake) {
    // Changing any drawing or scene bakes the art again: the build knows them all as its inputs.
    if (!std::filesystem::exists(std::filesystem::path(SQUEAKY_BUILD_DIR) / "build.ninja"))
        GTEST_SKIP() << "the build graph is read from a Ninja build";
    TempDir dir;
    const RunResult r = runProgram(
        {"ninja", "-C", SQUEAKY_BUILD_DIR, "-t", "query", (kBaked / "sizes.txt").string()}, dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    int drawings = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(SQUEAKY_SOURCE_DIR "/assets/art"))
        if (e.path().extension() == ".svg") {
            ++drawings;
            EXPECT_NE(r.out.find(e.path().string()), std::string::npos) << e.path() << " is not an input";
        }
    EXPECT_GT(drawings, 100);
    EXPECT_NE(r.out.find("assets/scenes/main_menu.yaml"), std::string::npos);
}

// Mean difference of two pictures of one size, per channel.
double meanDifference(const SDL_Surface& a, const SDL_Surface& b) {
    double sum = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            const Rgb p = pixelAt(a, x, y), q = pixelAt(b, x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    return sum / (3.0 * a.w * a.h);
}

TEST(BakedArt, AnotherWindowSizeDrawsTheNearestScaledThenItsOwn) {
    TempDir dir;
    writeFile(dir / "window.txt", "0.0 screenshot first.png\n2.0 screenshot later.png\n2.1 quit\n");
    writeFile(dir / "headless.txt", "2.0 screenshot exact.png\n2.1 quit\n");
    const std::vector<std::string> menu = {"--window", "1366x768", "--offline", "--ads", "none"};
    auto args = [&](std::vector<std::string> more) {
        more.insert(more.end(), menu.begin(), menu.end());
        return more;
    };
    RunResult r = runSqueaky(
        args({"--fixed-dt", "0.0166667", "--input", "window.txt", "--prefs", "w.prefs"}), dir.path(),
        {"SQUEAKY_CACHE=" + (dir / "store").string(), "SQUEAKY_BAKED_ART=" + kBaked.string(),
         "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
    ASSERT_EQ(r.status, 0) << r.err;
    r = runSqueaky(args({"--headless", "--input", "headless.txt", "--prefs", "h.prefs"}), dir.path());
    ASSERT_EQ(r.status, 0) << r.err;

    const Picture first = loadPicture(dir / "first.png"), later = loadPicture(dir / "later.png"),
                  exact = loadPicture(dir / "exact.png");
    ASSERT_TRUE(first && later && exact) << IMG_GetError();
    ASSERT_EQ(first->w, 1366);
    EXPECT_EQ(readFile(dir / "later.png"), readFile(dir / "exact.png")) << "its own art came";
    EXPECT_NE(readFile(dir / "first.png"), readFile(dir / "exact.png")) << "the first frame drew scaled art";
    EXPECT_LT(meanDifference(*first, *exact), 4.0) << "the scaled art looks like its own, nothing is missing";
}

} // namespace
} // namespace sq::test
