// e2e_check_scenes_test.cpp: --check-scenes on the real scenes, and on a copy with a fault.
#include "run_binary.h"

namespace sq::test {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(SQUEAKY_SOURCE_DIR) / "assets";

// A copy of the assets whose scenes and level files may be edited: those copied, everything else
// linked.
std::filesystem::path copyOfAssets(const TempDir& dir) {
    const std::filesystem::path assets = dir / "assets";
    std::filesystem::create_directories(assets);
    for (const auto& entry : std::filesystem::directory_iterator(kAssets)) {
        const std::filesystem::path to = assets / entry.path().filename();
        if (entry.path().filename() == "scenes" || entry.path().filename() == "levels")
            std::filesystem::copy(entry.path(), to, std::filesystem::copy_options::recursive);
        else if (entry.is_directory())
            std::filesystem::create_directory_symlink(entry.path(), to);
        else
            std::filesystem::create_symlink(entry.path(), to);
    }
    return assets;
}

RunResult checkScenesIn(const TempDir& dir, const std::filesystem::path& assets) {
    return runSqueaky({"--check-scenes"}, dir.path(), {"SQUEAKY_ASSETS=" + assets.string()});
}

TEST(CheckScenes, EveryRealSceneLoads) {
    TempDir dir;
    const RunResult r = runSqueaky({"--check-scenes"}, dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("scenes: all good"), std::string::npos) << r.out;
}

// Each fault in a copy of the real scenes: the checker names the file, the line and the fault.
TEST(CheckScenes, BrokenCopyFailsWithFileAndLine) {
    const struct {
        const char* file;
        const char* good;
        const char* bad;
        std::vector<std::string> said;
        const char* lineOf = nullptr; // the text on the line the checker names, when not the broken one
    } faults[] = {
        {"scenes/demo.yaml", "      - type: DemoDrag", "      - type: DemoDarg", {"DemoDarg", "DemoDrag"}},
        {"scenes/dressup.yaml",
         "call: PantChangeGrid, arg: 3}",
         "call: PantChangeGrid, arg: 4}",
         {"PantChangeGrid arg 4 is not a position in PentArray"}},
        {"scenes/dressup.yaml",
         "call: ChangingGrid, arg: 0}",
         "call: ChangingGrid, arg: -1}",
         {"ChangingGrid arg -1 is not a position in InsertGrid"}},
        // A level whose list holds less than its tasks count fails at its director.
        {"levels/bathroom/scene.yaml",
         "          - Dirt/VeccumeDust8\n",
         "",
         {"VeccumeDustRemove holds 8, the level needs 9"},
         "- type: BathRoomMain"},
    };
    {
        // The copy itself is sound: whatever fails below fails for its one fault alone.
        TempDir dir;
        const RunResult r = checkScenesIn(dir, copyOfAssets(dir));
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_NE(r.out.find("scenes: all good"), std::string::npos) << r.out;
    }
    for (const auto& f : faults) {
        SCOPED_TRACE(f.bad);
        TempDir dir;
        const std::filesystem::path assets = copyOfAssets(dir);
        std::string text = readFile(assets / f.file);
        const auto at = text.find(f.good);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(f.good).size(), f.bad);
        writeFile(assets / f.file, text);
        const auto named = f.lineOf ? text.find(f.lineOf) : at;
        ASSERT_NE(named, std::string::npos);
        const int line = static_cast<int>(std::count(
                             text.begin(), text.begin() + static_cast<std::ptrdiff_t>(named), '\n')) +
                         1;

        const RunResult r = checkScenesIn(dir, assets);
        EXPECT_EQ(r.status, 2) << r.err;
        // Messages name a scene of scenes/ by its file name alone, a level's scene by its path.
        const std::string_view shown = std::string_view(f.file).starts_with("scenes/") ? f.file + 7 : f.file;
        EXPECT_NE(r.err.find(std::string(shown) + ":" + std::to_string(line) + ":"), std::string::npos)
            << r.err;
        for (const std::string& s : f.said)
            EXPECT_NE(r.err.find(s), std::string::npos) << r.err;
    }
}

// Each fault in a copy of a room's level file: the checker names the level file, the line of the
// part at fault and what is wrong with it.
TEST(CheckScenes, BrokenLevelFileFailsWithItsLine) {
    const char* file = "levels/puppy_bath/level.yaml";
    const struct {
        const char* good;
        const char* bad;
        const char* lineOf; // the text on the line the checker names
        std::vector<std::string> said;
    } faults[] = {
        // A misspelt field in a task row.
        {"next: Sprayer, in: [7.2", "next: Sprayr, in: [7.2", "- {report: MudBrushed",
         {"has no object field 'Sprayr' (did you mean Sprayer?)"}},
        // A misspelt key.
        {"out: [5.5, -3.35], settles: true", "out: [5.5, -3.35], setles: true", "setles",
         {"unknown task key 'setles' (did you mean settles?)"}},
        // A counted task whose list has no size in the counts.
        {"counts: {Mud: 5, Soap: 4, Drops: 4}", "counts: {Mud: 5, Soap: 4}", "- {report: PuppyDried",
         {"task 'PuppyDried': its counter counts to no size"}},
        // The card on the level choice: a misspelt key, a picture that is not there.
        {"card: {picture: puppy_bath/card.svg}", "card: {pictur: puppy_bath/card.svg}", "card: {",
         {"unknown card key 'pictur' (did you mean picture?)"}},
        {"card: {picture: puppy_bath/card.svg}", "card: {picture: puppy_bath/cards.svg}", "card: {",
         {"card 'picture': no art file 'puppy_bath/cards.svg'"}},
        // A tap on a misspelt object, and a tap answered with a step of no such kind.
        {"- {target: KennelBone,", "- {target: KenelBone,", "- {target: KenelBone",
         {"tap 4 'KenelBone': PuppyBathMain has no object field 'KenelBone' (did you mean KennelBone?)"}},
        {"steps: [{effect: GiggleSound}", "steps: [{efect: GiggleSound}", "steps: [{efect",
         {"unknown step key 'efect' (did you mean effect?)"}},
        // A drop zone that does not cover the outline it places the ball on.
        {"box: [4.4, 6.6, -4.5, -2.2]", "box: [4.4, 5.0, -4.5, -2.2]", "tool: Ball, box",
         {"zone 2 'Ball': does not hold its outline 'BallSpot'"}},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.bad);
        TempDir dir;
        const std::filesystem::path assets = copyOfAssets(dir);
        std::string text = readFile(assets / file);
        const auto at = text.find(f.good);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(f.good).size(), f.bad);
        writeFile(assets / file, text);
        const auto named = text.find(f.lineOf);
        ASSERT_NE(named, std::string::npos);
        const auto line =
            std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(named), '\n') + 1;

        const RunResult r = checkScenesIn(dir, assets);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find(std::string(file) + ":" + std::to_string(line) + ":"), std::string::npos) << r.err;
        for (const std::string& s : f.said)
            EXPECT_NE(r.err.find(s), std::string::npos) << r.err;
    }
}

} // namespace
} // namespace sq::test
