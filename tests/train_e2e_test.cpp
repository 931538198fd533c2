// The real binary on the train, headless: the built-in player from the train's start to the
// level choice, and the level played by hand (tests/e2e/train_by_hand.txt) with the pictures it
// takes at the start, with the wagon's door open and at the end. Each run happens once for its
// suite; the tests read what it left behind.
#include "level_run.h"

namespace sq::test {
namespace {

const std::vector<std::pair<std::string, int>> kCounters = {
    {"garbagcount", 3},         {"DustCounter", 3},       {"ToolsCount", 4},  {"DustCleanCounter", 3},
    {"SprayerCleanCounter", 3}, {"DustCleanCounter1", 3}, {"ScretchCount", 3}};

// The story of the whole train in a trace, up to the level choice: each task's end, its cheer,
// and the way out through the loading screen to scene 2.
void expectTheWholeTrain(std::vector<TraceLine> lines) {
    const auto back = std::find_if(lines.begin(), lines.end(),
                                   [](const TraceLine& l) { return l.event.rfind("scene 2 ", 0) == 0; });
    ASSERT_NE(back, lines.end()) << "never reached the level choice";
    lines.erase(back + 1, lines.end());
    std::vector<std::string> story;
    for (const TraceLine& l : lines) {
        if (l.event.rfind("sound effect cheer_", 0) == 0)
            story.emplace_back("cheer");
        else if (l.event.rfind("level ", 0) == 0 && l.event.rfind("level bring-in ", 0) != 0)
            story.push_back(l.event.substr(6));
        else if (l.event.rfind("scene ", 0) == 0)
            story.push_back(l.event);
    }
    const std::vector<std::string> expected = {"scene 5 Train",
                                               "retire Wiper",
                                               "cheer",
                                               "land Garbage",
                                               "land Garbage",
                                               "land Garbage",
                                               "leave DustBin",
                                               "cheer",
                                               "land Tools",
                                               "land Tools",
                                               "land Tools",
                                               "land Tools",
                                               "door open",
                                               "door close",
                                               "cheer",
                                               "retire ClothCleaner",
                                               "cheer",
                                               "retire Sprayer",
                                               "cheer",
                                               "retire ClothCleaner 1",
                                               "cheer",
                                               "retire Roller",
                                               "cheer",
                                               "celebrate",
                                               "next-arrow",
                                               "scene 10 Loading",
                                               "scene 2 SelectionAfterLevel"};
    EXPECT_EQ(story, expected);
    EXPECT_EQ(matching(lines, "level bring-in "),
              (std::vector<std::string>{"level bring-in Wiper", "level bring-in DustBin",
                                        "level bring-in ClothCleaner", "level bring-in Sprayer",
                                        "level bring-in ClothCleaner 1", "level bring-in Roller"}));
    EXPECT_EQ(matching(lines, "sound effect pop").size(), 3u) << "each piece of garbage drops in";
    EXPECT_GE(matching(lines, "sound loop mopping").size(), 1u) << "the wiper's loop on the splats";
    // The loop is steady: once started it is never started again until it has stopped.
    bool looping = false;
    for (const TraceLine& l : lines) {
        if (l.event == "sound loop mopping") {
            EXPECT_FALSE(looping) << "the wiper's loop restarted at " << l.time;
            looping = true;
        } else if (l.event == "sound stop-loop") {
            looping = false;
        }
    }
}

class TrainAutoplayRun : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir = std::make_unique<TempDir>();
        result = runSqueaky({"--headless", "--scene", "Train", "--autoplay", "--trace", "run.trace",
                             "--prefs", "prefs.txt", "--offline", "--seconds", "60"},
                            dir->path());
    }
    static void TearDownTestSuite() { dir.reset(); }
    static inline std::unique_ptr<TempDir> dir;
    static inline RunResult result;
};

TEST_F(TrainAutoplayRun, FromTheTrainsStartToTheLevelChoiceWithEveryTaskAndCheerInOrder) {
    ASSERT_EQ(result.status, 0) << result.err;
    expectTheWholeTrain(readTrace(dir->path() / "run.trace"));
}

TEST_F(TrainAutoplayRun, TheCountersStandAtTheirThresholdsOnceTheLastScratchIsGone) {
    ASSERT_EQ(result.status, 0) << result.err;
    // The player is repeatable: a second run dumps the train while the roller leaves, before the
    // arrow can be pressed.
    double last = -1;
    for (const TraceLine& l : readTrace(dir->path() / "run.trace"))
        if (l.event == "level retire Roller") last = l.time;
    ASSERT_GT(last, 0);
    char script[96];
    std::snprintf(script, sizeof script, "%.3f dump roller.json\n", last + 0.1);
    writeFile(dir->path() / "dump.txt", script);
    const RunResult r =
        runSqueaky({"--headless", "--scene", "Train", "--autoplay", "--input", "dump.txt", "--prefs",
                    "prefs2.txt", "--offline", "--seconds", std::to_string(last + 0.2)},
                   dir->path());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string dump = readFile(dir->path() / "roller.json");
    EXPECT_NE(dump.find("\"name\": \"Train\""), std::string::npos);
    for (const auto& [field, n] : kCounters)
        EXPECT_EQ(dumpedCounter(dump, field), n) << field;
}

class TrainByHandRun : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir = std::make_unique<TempDir>();
        std::filesystem::copy_file(SQUEAKY_SOURCE_DIR "/tests/e2e/train_by_hand.txt",
                                   dir->path() / "hand.txt");
        result = runSqueaky({"--headless", "--scene", "Train", "--input", "hand.txt", "--trace", "hand.trace",
                             "--prefs", "prefs.txt", "--offline", "--seconds", "63"},
                            dir->path());
    }
    static void TearDownTestSuite() { dir.reset(); }
    static Picture picture(const std::string& name) { return windowPicture(dir->path() / name); }
    static inline std::unique_ptr<TempDir> dir;
    static inline RunResult result;
};

TEST_F(TrainByHandRun, EveryTaskDoneByHandLeadsToTheLevelChoice) {
    ASSERT_EQ(result.status, 0) << result.err;
    expectTheWholeTrain(readTrace(dir->path() / "hand.trace"));
    const std::string dump = readFile(dir->path() / "end.json");
    for (const auto& [field, n] : kCounters)
        EXPECT_EQ(dumpedCounter(dump, field), n) << field;
}

TEST_F(TrainByHandRun, EveryTouchAnswersAndTheLevelEndsInACelebration) {
    ASSERT_EQ(result.status, 0) << result.err;
    const auto lines = readTrace(dir->path() / "hand.trace");
    expectHeard(lines, {{"effect placed", 7, 7},  // three pieces of garbage, four tools
                        {"effect chime", 15, 15}, // every piece of dirt, once
                        {"loop roller_loop", 1},  // the roller on the scratches
                        {"loop mopping", 1}});    // the wiper on the mud
    expectCelebration(lines, picture("party.png"), picture("end.png"));
}

TEST_F(TrainByHandRun, ThePicturesShowTheMuddyTrainItsOpenDoorAndTheCleanTrain) {
    ASSERT_EQ(result.status, 0) << result.err;
    const Picture start = picture("start.png"), door = picture("door.png"), end = picture("end.png");
    ASSERT_TRUE(start && door && end);
    for (const Picture* p : {&start, &door, &end})
        EXPECT_GT(colours(*p), 200u) << "a blank picture";
    // The engine's blue boiler, its red cab and the green wagon.
    EXPECT_GT(pixelsNear(start, 0x4FA3E0, 14, {3, -1, 7.5f, 1}), 2000);
    EXPECT_GT(pixelsNear(start, 0xFF8A65, 14, {0.4f, -1.4f, 3, 2.2f}), 2000);
    EXPECT_GT(pixelsNear(start, 0x7BC96F, 14, {-8.6f, -1.6f, -0.9f, 1.6f}), 4000);
    // Brown mud on the engine's boiler at the start, gone by the end.
    const Bounds boiler{3.5f, -0.85f, 6.8f, 0.75f};
    const int mud = pixelsNear(start, 0x84766F, 20, boiler);
    EXPECT_GT(mud, 150);
    EXPECT_LT(pixelsNear(end, 0x84766F, 20, boiler), mud / 4);
    // The doorway: shut wood at the start and the end, the dim inside with the red box in it between.
    const Bounds doorway{-6.1f, -1.4f, -3.4f, 1};
    EXPECT_GT(pixelsNear(start, 0xE8B98A, 12, doorway), 1000);
    EXPECT_GT(pixelsNear(door, 0x5E4A57, 12, doorway), 500);
    EXPECT_GT(pixelsNear(door, 0xFF8A65, 12, doorway), 300) << "the closed tool box inside";
    EXPECT_GT(pixelsNear(end, 0xE8B98A, 12, doorway), 1000);
    EXPECT_LT(pixelsNear(end, 0x5E4A57, 12, doorway), 50);
    // The garbage and the tools are off the platform by the end; the green next arrow shows.
    const Bounds corner{6.8f, -4.8f, 8.6f, -3.2f};
    EXPECT_GT(pixelsNear(end, 0x7BC96F, 20, corner), 150);
    EXPECT_LT(pixelsNear(start, 0x7BC96F, 20, corner), 10);
}

} // namespace
} // namespace sq::test
