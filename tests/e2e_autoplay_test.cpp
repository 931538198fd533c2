// e2e_autoplay_test.cpp: the real binary plays a level with --autoplay, headless, as the trace
// and the dump tell: the test level within its time budget (every piece cleaned, the germ tapped,
// the duck placed, the next arrow pressed), and the dress-up room (a tab and an item of each kind,
// then the arrow, to the level choice through the loading screen).
#include "run_binary.h"

#include <regex>

namespace sq::test {
namespace {

// The JSON of one object of a dump, from its "path" to the next object's.
std::string objectJson(const std::string& dump, const std::string& path) {
    const std::string key = "{\"path\": \"" + path + "\"";
    const auto at = dump.find(key);
    if (at == std::string::npos) return {};
    return dump.substr(at, dump.find("{\"path\": ", at + key.size()) - at);
}

TEST(AutoplayRun, FinishesTheTestLevelWithinItsBudget) {
    TempDir dir;
    constexpr const char* kBudgetSeconds = "30";
    const RunResult r =
        runSqueaky({"--headless", "--scene", "TestLevel", "--autoplay", "--seconds", kBudgetSeconds,
                    "--trace", "run.trace", "--dump", "run.json", "--screenshot", "end.png", "--window",
                    "1280x720", "--prefs", "prefs.txt", "--offline"},
                   dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string trace = readFile(dir / "run.trace"), dump = readFile(dir / "run.json");
    EXPECT_EQ(trace.rfind("0.000 scene 80 TestLevel\n", 0), 0u) << trace;
    EXPECT_GE(occurrences(trace, " sound loop sponge\n"), 3) << trace; // each smudge starts the scrubbing
    EXPECT_EQ(occurrences(trace, " sound effect pop\n"), 1) << trace;  // the germ
    EXPECT_EQ(occurrences(trace, " sound effect next_arrow\n"), 1) << trace; // the arrow shows

    const std::string director = objectJson(dump, "Main Camera");
    EXPECT_NE(director.find("\"CleanedCount\": 3"), std::string::npos) << director;
    EXPECT_NE(director.find("\"GermCount\": 1"), std::string::npos) << director;
    EXPECT_NE(director.find("\"PlacedCount\": 1"), std::string::npos) << director;
    EXPECT_NE(director.find("\"NextPressed\": 1"), std::string::npos) << director;
    for (const char* smudge : {"Smudges/Smudge 1", "Smudges/Smudge 2", "Smudges/Smudge 3"}) {
        const std::string piece = objectJson(dump, smudge);
        EXPECT_NE(piece.find("\"collider\": {\"enabled\": false"), std::string::npos) << piece;
        EXPECT_TRUE(std::regex_search(piece, std::regex(R"("color": \[1, 1, 1, (-[0-9.e-]+|0)\])"))) << piece;
    }
    const std::string duck = objectJson(dump, "Duck");
    EXPECT_NE(duck.find("\"position\": [5, 2, 0]"), std::string::npos) << duck; // in the basket
    EXPECT_EQ(duck.find("TestDrag"), std::string::npos) << duck;
    EXPECT_EQ(duck.find("\"collider\""), std::string::npos) << duck;

    // The picture: the room is drawn, and the duck sits by the basket at (5, 2).
    const Picture shot = loadPicture(dir / "end.png");
    ASSERT_TRUE(shot) << IMG_GetError();
    EXPECT_TRUE(near(pixelAt(*shot, 100, 100), 0xFFF4E0)) << pixelAt(*shot, 100, 100); // wall
    EXPECT_TRUE(near(pixelAt(*shot, 640, 650), 0xA8E6CF)) << pixelAt(*shot, 640, 650); // floor
    int duckPixels = 0;
    for (int y = 160; y < 320; ++y)
        for (int x = 920; x < 1080; ++x)
            duckPixels += near(pixelAt(*shot, x, y), 0xFFD166) ? 1 : 0;
    EXPECT_GT(duckPixels, 500);
}

TEST(AutoplayRun, DressesTheCharacterAndLeavesForTheLevelChoice) {
    TempDir dir;
    writeFile(dir / "input.txt", "2.0 dump dressed.json\n"); // dressed, the room celebrating
    const RunResult r =
        runSqueaky({"--headless", "--scene", "DressUp", "--autoplay", "--input", "input.txt", "--seconds",
                    "10", "--trace", "run.trace", "--prefs", "prefs.txt", "--offline"},
                   dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string trace = readFile(dir / "run.trace"), dump = readFile(dir / "dressed.json");
    const auto loading = trace.find(" scene 10 Loading\n");
    ASSERT_NE(loading, std::string::npos) << trace;
    const std::string inRoom = trace.substr(0, loading);
    EXPECT_EQ(occurrences(inRoom, " sound effect button_click\n"), 4)
        << "one item of each kind, the tabs with their own soft click: " << trace;
    EXPECT_EQ(occurrences(inRoom, " sound effect soft_click\n"), 3) << "the trousers' grid is open from the start: " << trace;
    EXPECT_EQ(occurrences(inRoom, " sound effect next_arrow\n"), 1) << trace;
    EXPECT_NE(trace.find(" scene 2 SelectionAfterLevel\n", loading), std::string::npos) << trace;

    const std::string director = objectJson(dump, "Main Camera");
    for (const char* flag : {"hasShirt", "hasPent", "hasGlasses", "hasShoes"})
        EXPECT_NE(director.find(std::string("\"") + flag + "\": true"), std::string::npos)
            << flag << director;
    for (const char* own :
         {"Character/CharacterPent", "Character/CharacterShirt", "Character/CharacterShoes"})
        EXPECT_NE(objectJson(dump, own).find("\"active\": false"), std::string::npos) << own;
    EXPECT_NE(objectJson(dump, "Celebration/Smile").find("\"active\": true"), std::string::npos);
    EXPECT_EQ(occurrences(inRoom, " level celebrate\n"), 1) << trace;
}

// On a first launch the player meets the grown-ups' questions and leaves them alone: no answer is
// stored, no link opened, and it waits on the menu.
TEST(AutoplayRun, NeverAnswersTheGrownUpsQuestions) {
    TempDir dir;
    const RunResult r = runSqueaky({"--headless", "--autoplay", "--online", "--seconds", "20", "--trace",
                                    "run.trace", "--window", "640x360", "--prefs", "prefs.txt"},
                                   dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string trace = readFile(dir / "run.trace");
    EXPECT_EQ(occurrences(trace, " prefs PolicyOff"), 0) << trace;
    EXPECT_EQ(occurrences(trace, " prefs ConsentSet"), 0) << trace;
    EXPECT_EQ(occurrences(trace, " link "), 0) << trace;
    EXPECT_EQ(occurrences(trace, " scene "), 1) << "still on the menu";
}

} // namespace
} // namespace sq::test
