// The real binary on the kitchen, headless, played by hand (tests/e2e/kitchen_first_half_by_hand.txt)
// from the bin to the pizza box, with the pictures it takes: the dirty room, the room half-way,
// the open fridge with its germs, the clean fridge. The run happens once; the tests read what it
// left behind.
#include "engine/math.h"
#include "run_binary.h"

#include <set>

namespace sq::test {
namespace {

class KitchenByHandRun : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir = std::make_unique<TempDir>();
        std::filesystem::copy_file(SQUEAKY_SOURCE_DIR "/tests/e2e/kitchen_first_half_by_hand.txt",
                                   dir->path() / "hand.txt");
        result = runSqueaky({"--headless", "--scene", "Kitchen", "--input", "hand.txt", "--trace",
                             "hand.trace", "--prefs", "prefs.txt", "--offline", "--seconds", "125"},
                            dir->path());
    }
    static void TearDownTestSuite() { dir.reset(); }
    static Picture picture(const std::string& name) {
        Picture p = loadPicture(dir->path() / name);
        EXPECT_TRUE(p) << name;
        return p;
    }
    // How many pixels of a part of the room (world units, at 72 px a unit) are near a colour.
    static int pixelsNear(const Picture& p, unsigned hex, int tolerance, Bounds part) {
        const auto px = [](float wx) { return static_cast<int>(640 + wx * 72); };
        const auto py = [](float wy) { return static_cast<int>(360 - wy * 72); };
        int n = 0;
        for (int y = std::max(0, py(part.maxY)); y < std::min(p->h, py(part.minY)); y += 2)
            for (int x = std::max(0, px(part.minX)); x < std::min(p->w, px(part.maxX)); x += 2)
                n += near(pixelAt(*p, x, y), hex, tolerance) ? 1 : 0;
        return n;
    }
    static std::size_t colours(const Picture& p) {
        std::set<int> seen;
        for (int y = 0; y < p->h; y += 4)
            for (int x = 0; x < p->w; x += 4) {
                const Rgb c = pixelAt(*p, x, y);
                seen.insert((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3));
            }
        return seen.size();
    }
    static inline std::unique_ptr<TempDir> dir;
    static inline RunResult result;
};

TEST_F(KitchenByHandRun, EveryTaskOfTheFirstHalfDoneByHand) {
    ASSERT_EQ(result.status, 0) << result.err;
    std::vector<std::string> retired;
    int cheers = 0;
    for (const TraceLine& l : readTrace(dir->path() / "hand.trace")) {
        if (l.event.rfind("level retire ", 0) == 0) retired.push_back(l.event.substr(13));
        if (l.event.rfind("sound effect cheer_", 0) == 0) ++cheers;
    }
    const std::vector<std::string> expected{"DustBin", "cleaner", "Sprayer",       "cleaner (1)",  "wiper",
                                            "Mop",     "Brush",   "ClothCleaner3", "ClothCleaner4"};
    EXPECT_EQ(retired, expected);
    EXPECT_EQ(cheers, 8); // the bin, six room tools, the table and chairs
    const std::string dump = readFile(dir->path() / "end.json");
    for (const char* done : {"\"garbagcount\": 5", "\"DustCleanCounter\": 7", "\"SprayerCleanCounter\": 5",
                             "\"Cleaner1Count\": 5", "\"MopCounter\": 5", "\"BrushCounter\": 2",
                             "\"FridgeGermsCount\": 6", "\"FridgeDustCount\": 8", "\"FridgeStainCount\": 7"})
        EXPECT_NE(dump.find(done), std::string::npos) << done;
}

TEST_F(KitchenByHandRun, ThePicturesShowTheDirtyKitchenTheGermsAndTheCleanFridge) {
    ASSERT_EQ(result.status, 0) << result.err;
    const Picture start = picture("start.png"), mid = picture("mid.png"), fridge = picture("fridge.png"),
                  end = picture("end.png");
    ASSERT_TRUE(start && mid && fridge && end);
    for (const Picture* p : {&start, &mid, &fridge, &end})
        EXPECT_GT(colours(*p), 150u) << "a blank picture";
    const Bounds room{-8.89f, -5, 8.89f, 5};
    // The warm wall and the mint cupboards; the sky-blue fridge on the right.
    EXPECT_GT(pixelsNear(start, 0xFFE9C7, 10, room), 10000);
    EXPECT_GT(pixelsNear(start, 0xA8E6CF, 12, room), 2000);
    EXPECT_GT(pixelsNear(start, 0x9ED8F0, 12, {5, -3.3f, 8.2f, 3}), 3000);
    // Grey dust on the counters and brown grease on the tiles at the start; both gone half-way.
    const Bounds counters{-8, -3.4f, 4.4f, 0.5f};
    EXPECT_GT(pixelsNear(start, 0xB5A89A, 18, counters), 300);
    EXPECT_LT(pixelsNear(mid, 0xB5A89A, 18, counters), pixelsNear(start, 0xB5A89A, 18, counters) / 4);
    // The open fridge with its lime and violet germs; none left at the end.
    EXPECT_GT(pixelsNear(fridge, 0x9CCC65, 20, room), 300);
    EXPECT_GT(pixelsNear(fridge, 0xB39DDB, 20, room), 300);
    EXPECT_LT(pixelsNear(end, 0x9CCC65, 20, room), 20);
}

} // namespace
} // namespace sq::test
