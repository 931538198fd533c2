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

// A copy of the scenes in `dir` with one text of `file` replaced; the line where it was.
int brokenCopy(const TempDir& dir, const std::string& file, const std::string& good, const std::string& bad) {
    std::filesystem::create_directories(dir / "assets");
    std::filesystem::copy(kAssets / "scenes", dir / "assets/scenes",
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_directory_symlink(kAssets / "art", dir / "assets/art");
    std::string text = readFile(dir / "assets/scenes" / file);
    const auto at = text.find(good);
    EXPECT_NE(at, std::string::npos) << good;
    if (at == std::string::npos) return 0;
    text.replace(at, good.size(), bad);
    writeFile(dir / "assets/scenes" / file, text);
    return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) +
           1;
}

RunResult checkCopy(const TempDir& dir) {
    return runSqueaky({"--check-scenes"}, dir.path(), {"SQUEAKY_ASSETS=" + (dir / "assets").string()});
}

TEST(CheckScenes, BrokenCopyFailsWithFileAndLine) {
    TempDir dir;
    const int line = brokenCopy(dir, "demo.yaml", "      - type: DemoDrag", "      - type: DemoDarg");
    const RunResult r = checkCopy(dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("demo.yaml:" + std::to_string(line) + ":"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("DemoDarg"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("DemoDrag"), std::string::npos) << "the closest known name: " << r.err;
}

TEST(CheckScenes, ALevelWithoutTheDirtItsTasksCountFailsAtItsDirector) {
    TempDir dir;
    brokenCopy(dir, "bathroom.yaml", "          - Dirt/VeccumeDust8\n", "");
    const std::string text = readFile(dir / "assets/scenes/bathroom.yaml");
    const auto at = text.find("- type: BathRoomMain");
    ASSERT_NE(at, std::string::npos);
    const int line =
        static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
    const RunResult r = checkCopy(dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("bathroom.yaml:" + std::to_string(line) + ":"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("VeccumeDustRemove holds 8, the level needs 9"), std::string::npos) << r.err;
}

} // namespace
} // namespace sq::test
