// e2e_check_scenes_test.cpp: --check-scenes on the real scenes, and on a copy with a fault.
#include "run_binary.h"

namespace sq::test {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(SQUEAKY_SOURCE_DIR) / "assets";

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
        {"demo.yaml", "      - type: DemoDrag", "      - type: DemoDarg", {"DemoDarg", "DemoDrag"}},
        {"dressup.yaml",
         "call: PantChangeGrid, arg: 3}",
         "call: PantChangeGrid, arg: 4}",
         {"PantChangeGrid arg 4 is not a position in PentArray"}},
        {"dressup.yaml",
         "call: ChangingGrid, arg: 0}",
         "call: ChangingGrid, arg: -1}",
         {"ChangingGrid arg -1 is not a position in InsertGrid"}},
        // A level whose list holds less than its tasks count fails at its director.
        {"bathroom.yaml",
         "          - Dirt/VeccumeDust8\n",
         "",
         {"VeccumeDustRemove holds 8, the level needs 9"},
         "- type: BathRoomMain"},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.bad);
        TempDir dir;
        std::filesystem::create_directories(dir / "assets");
        std::filesystem::copy(kAssets / "scenes", dir / "assets/scenes",
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directory_symlink(kAssets / "art", dir / "assets/art");
        std::string text = readFile(dir / "assets/scenes" / f.file);
        const auto at = text.find(f.good);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(f.good).size(), f.bad);
        writeFile(dir / "assets/scenes" / f.file, text);
        const auto named = f.lineOf ? text.find(f.lineOf) : at;
        ASSERT_NE(named, std::string::npos);
        const int line = static_cast<int>(std::count(
                             text.begin(), text.begin() + static_cast<std::ptrdiff_t>(named), '\n')) +
                         1;

        const RunResult r =
            runSqueaky({"--check-scenes"}, dir.path(), {"SQUEAKY_ASSETS=" + (dir / "assets").string()});
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(std::string(f.file) + ":" + std::to_string(line) + ":"), std::string::npos)
            << r.err;
        for (const std::string& s : f.said)
            EXPECT_NE(r.err.find(s), std::string::npos) << r.err;
    }
}

} // namespace
} // namespace sq::test
