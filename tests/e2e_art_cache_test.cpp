// e2e_art_cache_test.cpp: the real binary with the art kept between runs: a start with the
// store empty, one with it filled, one with its files damaged and one without a store all give the
// same picture, trace and dump byte for byte; headless runs leave the user's cache folder alone.
#include "run_binary.h"

#include <map>

namespace sq::test {
namespace {

struct Outputs {
    std::string picture, trace, dump;
    friend bool operator==(const Outputs&, const Outputs&) = default;
};

// The menu on a first launch (the grown-ups' gate over it: the most art and text of any start).
Outputs runMenu(const TempDir& dir, const std::string& tag, const std::vector<std::string>& env) {
    std::filesystem::remove_all(dir / (tag + "-prefs"));
    std::filesystem::create_directories(dir / (tag + "-prefs"));
    const RunResult r =
        runSqueaky({"--headless", "--frames", "2", "--offline", "--prefs", tag + "-prefs/p.txt",
                    "--screenshot", tag + ".png", "--trace", tag + ".trace", "--dump", tag + ".json"},
                   dir.path(), env);
    EXPECT_EQ(r.status, 0) << tag << ": " << r.err;
    return {readFile(dir / (tag + ".png")), readFile(dir / (tag + ".trace")),
            readFile(dir / (tag + ".json"))};
}

std::vector<std::filesystem::path> storeFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec))
        if (e.is_regular_file()) files.push_back(e.path());
    return files;
}

TEST(ArtCacheEndToEnd, EmptyFilledDamagedOrNoStoreGiveTheSameRun) {
    TempDir dir;
    const std::string store = "SQUEAKY_CACHE=" + (dir / "store").string();
    const Outputs none = runMenu(dir, "none", {"SQUEAKY_CACHE="});
    ASSERT_FALSE(none.picture.empty());
    ASSERT_FALSE(none.trace.empty());
    EXPECT_EQ(runMenu(dir, "empty", {store}), none);
    const auto files = storeFiles(dir / "store");
    EXPECT_GE(files.size(), 10u) << "the menu's art and text were kept";
    EXPECT_EQ(runMenu(dir, "filled", {store}), none);

    std::map<std::filesystem::path, std::uintmax_t> sizes;
    for (const auto& f : files) { // every kept file cut short
        sizes[f] = std::filesystem::file_size(f);
        std::filesystem::resize_file(f, sizes[f] / 2);
    }
    EXPECT_EQ(runMenu(dir, "damaged", {store}), none);
    for (const auto& f : files)
        EXPECT_EQ(std::filesystem::file_size(f), sizes[f]) << f << " written anew";
}

TEST(ArtCacheEndToEnd, HeadlessLeavesTheUsersCacheAlone) {
    TempDir dir;
    const std::vector<std::string> env = {"XDG_CACHE_HOME=" + (dir / "xdg").string(),
                                          "HOME=" + (dir / "home").string()};
    const RunResult r = runProgram({"env", "-u", "SQUEAKY_CACHE", SQUEAKY_BINARY, "--headless", "--frames",
                                    "2", "--offline", "--prefs", "p.txt"},
                                   dir.path(), env);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(storeFiles(dir / "xdg").empty());
    EXPECT_TRUE(storeFiles(dir / "home").empty());
}

} // namespace
} // namespace sq::test
