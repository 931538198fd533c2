// The real binary on the bathroom, headless: the built-in player from a fresh start to the level
// choice, and the level played by hand (tests/e2e/bathroom_by_hand.txt) with the pictures it takes.
// Each run happens once for its suite; the tests read what it left behind.
#include "level_run.h"

#include <fstream>
#include <sstream>

namespace sq::test {
namespace {

using Line = TraceLine;

std::vector<Line> traceOf(const std::filesystem::path& file) {
    return readTrace(file);
}

// The order in which the level retires its tools and items, and brings the next ones in.
const std::vector<std::string> kRetired = {
    "wipper",       "VaccumMain", "ClothCleaner",     "Sprayer",     "ClothCleaner (1)",
    "Brush",        "Roller",     "BathClothCleaner", "BathSprayer", "BathBrush",
    "BathTubBrush", "LowerTowel", "ShelfTowal",       "BathCleaner", "SeatCleaner"};
const std::vector<std::string> kBroughtIn = {
    "wipper",     "VaccumMain",       "ClothCleaner", "Sprayer",   "ClothCleaner (1)", "Brush",
    "Roller",     "BathClothCleaner", "BathSprayer",  "BathBrush", "BathTubBrush",     "LowerTowel",
    "ShelfTowal", "BathCleaner",      "SeatCleaner",  "Mate"};
const std::vector<std::pair<std::string, int>> kCounters = {
    {"VeccumeCount", 9}, {"ClothDustCount", 5}, {"StainCounter", 5},  {"Cloth1DustCount", 5},
    {"SpiderCount", 2},  {"ScretchCount", 3},   {"BathGermCount", 5}, {"BathTubGermCount", 6}};

// The story of a whole level in a trace: the tools in order, a cheer after each task, the arrow,
// and the way out through the loading screen to the level choice (where the player goes on into
// the bathroom again: the story ends at the level choice).
void expectTheWholeLevel(std::vector<Line> lines) {
    const auto back = std::find_if(lines.begin(), lines.end(),
                                   [](const Line& l) { return l.event.rfind("scene 2 ", 0) == 0; });
    if (back != lines.end()) lines.erase(back + 1, lines.end());
    const auto scenesSeen = matching(lines, "scene ");
    ASSERT_FALSE(scenesSeen.empty());
    EXPECT_EQ(scenesSeen.front(), "scene 3 Bathroom");
    std::vector<std::string> retired, brought;
    for (const std::string& e : matching(lines, "level retire "))
        retired.push_back(e.substr(13));
    for (const std::string& e : matching(lines, "level bring-in "))
        brought.push_back(e.substr(15));
    EXPECT_EQ(retired, kRetired);
    EXPECT_EQ(brought, kBroughtIn);
    EXPECT_EQ(matching(lines, "level open "),
              (std::vector<std::string>{"level open BGMiniGame", "level open BathTubMiniGame"}));
    EXPECT_EQ(matching(lines, "sound effect cheer_").size(), 13u);
    EXPECT_EQ(matching(lines, "sound effect pop").size(), 11u);

    // Each cheer comes after a retire and before the next bring-in, in the order of the level.
    std::vector<std::string> story;
    for (const Line& l : lines) {
        if (l.event.rfind("level retire ", 0) == 0)
            story.push_back("retire");
        else if (l.event.rfind("sound effect cheer_", 0) == 0)
            story.push_back("cheer");
        else if (l.event == "level next-arrow")
            story.push_back("arrow");
    }
    std::vector<std::string> expected;
    for (int task = 0; task < 11; ++task)
        expected.insert(expected.end(), {"retire", "cheer"});
    // The four items: a cheer for the second and the last only, then the arrow.
    expected.insert(expected.end(), {"retire", "retire", "cheer", "retire", "retire", "cheer", "arrow"});
    EXPECT_EQ(story, expected);

    // Out through the loading screen to the level choice, scene 2.
    std::vector<std::string> scenes;
    for (const Line& l : lines)
        if (l.event.rfind("scene ", 0) == 0) scenes.push_back(l.event);
    ASSERT_GE(scenes.size(), 3u) << (scenes.empty() ? "" : scenes.back());
    EXPECT_NE(scenes[1].find(" Loading"), std::string::npos) << scenes[1];
    EXPECT_EQ(scenes[2].rfind("scene 2 ", 0), 0u) << scenes[2];
}

class BathroomAutoplayRun : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir = std::make_unique<TempDir>();
        result = runSqueaky({"--headless", "--scene", "Bathroom", "--autoplay", "--trace", "run.trace",
                             "--prefs", "prefs.txt", "--offline", "--seconds", "95"},
                            dir->path());
    }
    static void TearDownTestSuite() { dir.reset(); }
    static inline std::unique_ptr<TempDir> dir;
    static inline RunResult result;
};

TEST_F(BathroomAutoplayRun, FromAFreshStartToTheLevelChoiceWithEveryToolAndCheerInOrder) {
    ASSERT_EQ(result.status, 0) << result.err;
    expectTheWholeLevel(traceOf(dir->path() / "run.trace"));
}

TEST_F(BathroomAutoplayRun, TheCountersStandAtTheirThresholdsOnceTheLastItemIsPlaced) {
    ASSERT_EQ(result.status, 0) << result.err;
    // The player is repeatable: a second run dumps the room once the last item is on the shelf,
    // while the duck comes and before the arrow can be pressed.
    double last = -1;
    for (const Line& l : traceOf(dir->path() / "run.trace"))
        if (l.event == "level retire SeatCleaner") last = l.time;
    ASSERT_GT(last, 0);
    char script[96];
    std::snprintf(script, sizeof script, "%.3f dump items.json\n", last + 0.1);
    writeFile(dir->path() / "dump.txt", script);
    const RunResult r =
        runSqueaky({"--headless", "--scene", "Bathroom", "--autoplay", "--input", "dump.txt", "--prefs",
                    "prefs2.txt", "--offline", "--seconds", std::to_string(last + 0.2)},
                   dir->path());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string dump = readFile(dir->path() / "items.json");
    EXPECT_NE(dump.find("\"name\": \"Bathroom\""), std::string::npos);
    for (const auto& [field, n] : kCounters)
        EXPECT_EQ(dumpedCounter(dump, field), n) << field;
}

class BathroomByHandRun : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir = std::make_unique<TempDir>();
        std::filesystem::copy_file(SQUEAKY_SOURCE_DIR "/tests/e2e/bathroom_by_hand.txt",
                                   dir->path() / "hand.txt");
        result = runSqueaky({"--headless", "--scene", "Bathroom", "--input", "hand.txt", "--trace",
                             "hand.trace", "--prefs", "prefs.txt", "--offline", "--seconds", "115"},
                            dir->path());
    }
    static void TearDownTestSuite() { dir.reset(); }
    static Picture picture(const std::string& name) { return windowPicture(dir->path() / name); }
    static inline std::unique_ptr<TempDir> dir;
    static inline RunResult result;
};

TEST_F(BathroomByHandRun, EveryTaskDoneByHandLeadsToTheLevelChoice) {
    ASSERT_EQ(result.status, 0) << result.err;
    expectTheWholeLevel(traceOf(dir->path() / "hand.trace"));
    const std::string dump = readFile(dir->path() / "end.json");
    for (const auto& [field, n] : kCounters)
        EXPECT_EQ(dumpedCounter(dump, field), n) << field;
}

TEST_F(BathroomByHandRun, ThePicturesShowTheRoomDirtyThenCleanAndTheGermsInTheirCloseUp) {
    ASSERT_EQ(result.status, 0) << result.err;
    const Picture start = picture("start.png"), mid = picture("mid.png"), seat = picture("seat.png"),
                  end = picture("end.png");
    ASSERT_TRUE(start && mid && seat && end);
    for (const Picture* p : {&start, &mid, &seat, &end})
        EXPECT_GT(colours(*p), 200u) << "a blank picture";
    // The sky-blue tiles of the wall fill much of the room.
    EXPECT_GT(pixelsNear(start, 0x9ED8F0, 16, {-8.89f, 0, 8.89f, 4.5f}), 10000);
    // Grey-brown dust lies on the floor at the start, and is gone by the end.
    const Bounds floor{-8.89f, -5, 8.89f, -2.3f};
    EXPECT_GT(pixelsNear(start, 0xB5A89A, 18, floor), 200);
    EXPECT_LT(pixelsNear(end, 0xB5A89A, 18, floor), pixelsNear(start, 0xB5A89A, 18, floor) / 4);
    // The close-up of the seat, with its lime and violet germs.
    EXPECT_GT(pixelsNear(seat, 0x9CCC65, 20), 300);
    EXPECT_GT(pixelsNear(seat, 0xB39DDB, 20), 300);
    // The green next arrow, bottom right, once the room is clean.
    const Bounds corner{6.8f, -4.8f, 8.6f, -3.2f};
    EXPECT_GT(pixelsNear(end, 0x7BC96F, 20, corner), 150);
    EXPECT_LT(pixelsNear(start, 0x7BC96F, 20, corner), 10);
}

TEST_F(BathroomByHandRun, EveryTouchAnswersAndTheLevelEndsInACelebration) {
    ASSERT_EQ(result.status, 0) << result.err;
    const auto lines = traceOf(dir->path() / "hand.trace");
    expectHeard(lines, {{"effect placed", 4, 4},            // the four items on the shelf
                        {"effect not_there", 1, 1},         // the towel let go in the middle
                        {"effect whoosh", 2, 2},            // the seat's and the tub's close-ups
                        {"effect chime", 34, 34},           // every piece of dirt, once
                        {"loop roller_loop", 1},            // the roller on the scratches
                        {"loop brush_scrub", 3},            // the brush and both tub brushes
                        {"effect wiper_squeak", 1}});
    expectCelebration(lines, picture("party.png"), picture("end.png"));
}

} // namespace
} // namespace sq::test
