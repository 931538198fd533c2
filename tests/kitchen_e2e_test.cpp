// The real binary on the kitchen, headless, from the bin to the pizza box: played by the built-in
// player, and by hand (tests/e2e/kitchen_first_half_by_hand.txt) with the pictures it takes: the
// dirty room, the room half-way, the open fridge with its germs, the clean fridge. The by-hand run
// happens once; its tests read what it left behind.
#include "engine/math.h"
#include "level_run.h"
#include "run_binary.h"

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
    static inline std::unique_ptr<TempDir> dir;
    static inline RunResult result;
};

const std::vector<std::string> kCounters{
    "\"garbagcount\": 5",      "\"DustCleanCounter\": 7", "\"SprayerCleanCounter\": 5",
    "\"Cleaner1Count\": 5",    "\"MopCounter\": 5",       "\"BrushCounter\": 2",
    "\"FridgeGermsCount\": 6", "\"FridgeDustCount\": 8",  "\"FridgeStainCount\": 7"};

// The built-in player from the kitchen's start through the fridge's stains: a cheer after the bin
// and after each room tool, one for the table and chairs, none in the fridge.
TEST(KitchenAutoplayRun, PlaysTheFirstHalfWithEachCheerInItsPlace) {
    TempDir dir;
    const RunResult r =
        runSqueaky({"--headless", "--scene", "Kitchen", "--autoplay", "--seconds", "100", "--trace",
                    "run.trace", "--dump", "run.json", "--prefs", "prefs.txt", "--offline"},
                   dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> story;
    for (const TraceLine& l : readTrace(dir.path() / "run.trace")) {
        if (l.event.rfind("sound effect cheer_", 0) == 0) story.emplace_back("cheer");
        if (l.event.rfind("level retire ", 0) == 0) story.push_back(l.event.substr(13));
        if (l.event.rfind("level open ", 0) == 0) story.push_back(l.event.substr(6));
    }
    const std::vector<std::string> expected{
        "DustBin",       "cheer",        "cleaner",        "cheer", "Sprayer",
        "cheer",         "cleaner (1)",  "cheer",          "wiper", "cheer",
        "Mop",           "cheer",        "Brush",          "cheer", "Coffee Mechine",
        "Owan",          "Mixer",        "Juicer Mechine", "cheer", "open KitchenBGMiniGame",
        "ClothCleaner3", "ClothCleaner4"};
    EXPECT_EQ(story, expected);
    const std::string dump = readFile(dir.path() / "run.json");
    for (const std::string& done : kCounters)
        EXPECT_NE(dump.find(done), std::string::npos) << done;
}

TEST_F(KitchenByHandRun, EveryTaskOfTheFirstHalfDoneByHand) {
    ASSERT_EQ(result.status, 0) << result.err;
    std::vector<std::string> retired;
    int cheers = 0;
    for (const TraceLine& l : readTrace(dir->path() / "hand.trace")) {
        if (l.event.rfind("level retire ", 0) == 0) retired.push_back(l.event.substr(13));
        if (l.event.rfind("sound effect cheer_", 0) == 0) ++cheers;
    }
    const std::vector<std::string> expected{
        "DustBin",        "cleaner", "Sprayer", "cleaner (1)",    "wiper",         "Mop",          "Brush",
        "Coffee Mechine", "Owan",    "Mixer",   "Juicer Mechine", "ClothCleaner3", "ClothCleaner4"};
    EXPECT_EQ(retired, expected);
    EXPECT_EQ(cheers, 8); // the bin, six room tools, the table and chairs
    const std::string dump = readFile(dir->path() / "end.json");
    for (const std::string& done : kCounters)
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
