// The real binary on the whole kitchen, headless, played by hand (tests/e2e/kitchen_by_hand.txt)
// from the bin to the way out, with the pictures of its second half: the stocked fridge, the pour,
// the oven while it bakes and the baked dough in the open oven. The run happens once; the tests
// read what it left behind.
#include "level_run.h"

namespace sq::test {
namespace {

class KitchenWholeByHand : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir = std::make_unique<TempDir>();
        std::filesystem::copy_file(SQUEAKY_SOURCE_DIR "/tests/e2e/kitchen_by_hand.txt",
                                   dir->path() / "hand.txt");
        result = runSqueaky({"--headless", "--scene", "Kitchen", "--input", "hand.txt", "--trace",
                             "hand.trace", "--prefs", "prefs.txt", "--offline"},
                            dir->path());
    }
    static void TearDownTestSuite() { dir.reset(); }
    static Picture picture(const std::string& name) { return windowPicture(dir->path() / name); }
    // The JSON of one object of a dump, from its "path" to the next object's.
    static std::string objectIn(const std::string& dump, const std::string& path) {
        const std::string key = "{\"path\": \"" + path + "\"";
        const auto at = dump.find(key);
        return at == std::string::npos ? std::string{}
                                       : dump.substr(at, dump.find("{\"path\": ", at + 1) - at);
    }
    static inline std::unique_ptr<TempDir> dir;
    static inline RunResult result;
};

TEST_F(KitchenWholeByHand, EveryGroupOfFoodTheBakingAndTheWayOut) {
    ASSERT_EQ(result.status, 0) << result.err;
    std::vector<std::string> steps;
    bool second = false;
    for (const TraceLine& l : readTrace(dir->path() / "hand.trace")) {
        second = second || l.event == "level bring-in PizzaBox";
        if (!second) continue;
        if (l.event.rfind("sound effect cheer_", 0) == 0) steps.emplace_back("cheer");
        if (l.event.rfind("level ", 0) == 0 && l.event.find("bring-in") == std::string::npos)
            steps.push_back(l.event.substr(6));
        if (l.event.rfind("scene ", 0) == 0) steps.push_back(l.event);
    }
    const std::vector<std::string> expected{
        "cheer",         "close KitchenBGMiniGame", "open OvenBGMiniGame", "cheer",
        "shut OpenDoor", "bake DoughCoocking",      "open OpenDoor",       "cheer",
        "celebrate",     "next-arrow",              "scene 10 Loading"};
    EXPECT_EQ(steps, expected);
    const std::string baking = readFile(dir->path() / "baking.json");
    EXPECT_NE(objectIn(baking, "OvenBGMiniGame/OvenLight").find("\"active\": true"), std::string::npos);
    const std::string end = readFile(dir->path() / "end.json");
    EXPECT_NE(end.find("\"counterForTomato\": 2"), std::string::npos);
    EXPECT_NE(end.find("\"SpoonDoneWithBowl\": true"), std::string::npos);
    EXPECT_NE(objectIn(end, "OvenBGMiniGame/DoughCoocking").find("\"color\": [1, 1, 1, 1]"),
              std::string::npos)
        << objectIn(end, "OvenBGMiniGame/DoughCoocking");
}

TEST_F(KitchenWholeByHand, ThePicturesShowTheStockedFridgeThePourAndTheBaking) {
    ASSERT_EQ(result.status, 0) << result.err;
    const Picture stocked = picture("stocked.png"), pour = picture("pour.png"),
                  baking = picture("baking.png"), end = picture("end.png");
    ASSERT_TRUE(stocked && pour && baking && end);
    for (const Picture* p : {&stocked, &pour, &baking, &end})
        EXPECT_GT(colours(*p), 150u) << "a blank picture";
    // Red tomatoes at the bottom, white milk on the third shelf, orange juice on the first.
    EXPECT_GT(pixelsNear(stocked, 0xEF5350, 16, {-0.5f, -3.8f, 0.8f, -3.1f}), 150);
    EXPECT_GT(pixelsNear(stocked, 0xFFFDF7, 6, {-2.9f, 0.5f, -1.7f, 1.7f}), 150);
    EXPECT_GT(pixelsNear(stocked, 0xFFA94D, 16, {-2.7f, -2.3f, -2.1f, -1.2f}), 100);
    // Dough in the glass bowl on the counter while it pours, more of it than at the start.
    const Bounds bowl{-0.7f, -2.6f, 1.1f, -1.2f};
    EXPECT_GT(pixelsNear(pour, 0xFFD98A, 24, bowl), 400);
    // The oven glows while it bakes; the baked dough sits golden in the open oven at the end.
    const Bounds beside{-2.5f, 0.6f, -2.05f, 2.3f}; // the inside by the bowl, behind the window
    EXPECT_GT(pixelsNear(baking, 0x7A5955, 20, beside), 300) << "no warm glow behind the window";
    EXPECT_LT(pixelsNear(end, 0x7A5955, 20, beside), 30) << "the oven still glows when it is done";
    EXPECT_GT(pixelsNear(end, 0xE3A956, 30, {-1.9f, 0.5f, -0.1f, 2.0f}), 300);
    EXPECT_GT(pixelsNear(end, 0x7BC96F, 16, {6.5f, -4.9f, 8.8f, -3.1f}), 300) << "the green next arrow";
}

TEST_F(KitchenWholeByHand, EveryTouchAnswersWithItsOwnSoundAndTheLevelEndsInACelebration) {
    ASSERT_EQ(result.status, 0) << result.err;
    const auto lines = readTrace(dir->path() / "hand.trace");
    expectHeard(lines, {{"effect placed", 29, 29}, // garbage, appliances, every food, the spoon's drops
                        {"effect chime", 40, 40},   // every piece of dirt, once
                        {"effect whoosh", 4},       // the garbage flying into the bin, the fridge opening
                        {"loop mop_loop", 1},       // the mop swishes, it does not scrub
                        {"loop pour_glug", 1, 1},
                        {"loop oven_hum", 1, 1},
                        {"effect oven_ding", 1, 1},
                        {"loop brush_scrub", 0, 0},
                        {"loop vacuum_loop", 0, 0}});
    expectCelebration(lines, picture("party.png"), picture("end.png"));
}

} // namespace
} // namespace sq::test
