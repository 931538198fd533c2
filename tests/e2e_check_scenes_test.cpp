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

TEST(CheckScenes, BrokenCopyFailsWithFileAndLine) {
    TempDir dir;
    std::filesystem::create_directories(dir / "assets");
    std::filesystem::copy(kAssets / "scenes", dir / "assets/scenes",
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_directory_symlink(kAssets / "art", dir / "assets/art");
    std::string demo = readFile(dir / "assets/scenes/demo.yaml");
    const std::string good = "      - type: DemoDrag";
    const auto at = demo.find(good);
    ASSERT_NE(at, std::string::npos);
    demo.replace(at, good.size(), "      - type: DemoDarg");
    writeFile(dir / "assets/scenes/demo.yaml", demo);
    const int line =
        static_cast<int>(std::count(demo.begin(), demo.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;

    const RunResult r =
        runSqueaky({"--check-scenes"}, dir.path(), {"SQUEAKY_ASSETS=" + (dir / "assets").string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("demo.yaml:" + std::to_string(line) + ":"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("DemoDarg"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("DemoDrag"), std::string::npos) << "the closest known name: " << r.err;
}

} // namespace
} // namespace sq::test
