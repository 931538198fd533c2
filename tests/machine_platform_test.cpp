// machine_platform_test.cpp: forced network answers, and links handed to the opener as one
// argument with no shell in between.
#include "engine/sdl/machine_platform.h"
#include "engine/sdl/sdl_session.h"
#include "temp_dir.h"

#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace sq::test {
namespace {

TEST(MachinePlatform, NetworkOverrides) {
    sdl::MachinePlatform p;
    p.network = Network::Offline;
    EXPECT_FALSE(p.networkReachable(100));
    p.network = Network::Online;
    EXPECT_TRUE(p.networkReachable(0));
    p.onlineAfter = 2;
    EXPECT_FALSE(p.networkReachable(1.99));
    EXPECT_TRUE(p.networkReachable(2));
}

TEST(MachinePlatform, LinkReachesTheOpenerAsOneArgumentVerbatim) {
    TempDir dir;
    const auto record = dir / "args.txt";
    writeFile(dir / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + record.string() +
                                    ".tmp\"\nmv \"" + record.string() + ".tmp\" \"" + record.string() +
                                    "\"\n");
    chmod((dir / "xdg-open").c_str(), 0755);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (dir.path().string() + ":" + oldPath).c_str(), 1);
    // Shell metacharacters that a command line would act on.
    const std::string url = "https://example.org/a;touch$(echo%20x)&b=|c";
    {
        sdl::MachinePlatform p;
        p.openLink(url);
        for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(readFile(record), "1\n" + url + "\n");
}

// The store of an earlier version moves into today's folder, but never over something that is
// not a file: a FIFO where the backup would go stays, and the store itself moves.
TEST(OldPrefs, MoveInWithoutReplacingWhatIsNotAFile) {
    TempDir dir;
    writeFile(dir / "squeaky/prefs.txt", "# squeaky prefs 1\nMusic=0\n");
    writeFile(dir / "squeaky/prefs.txt.bak", "# squeaky prefs 1\nMusic=1\n");
    ASSERT_EQ(::mkfifo((dir / "prefs.txt.bak").c_str(), 0600), 0);
    EXPECT_EQ(sdl::moveOldPrefs(dir.path(), "prefs.txt"), std::nullopt);
    EXPECT_EQ(readFile(dir / "prefs.txt"), "# squeaky prefs 1\nMusic=0\n");
    struct stat st {};
    ASSERT_EQ(::lstat((dir / "prefs.txt.bak").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

} // namespace
} // namespace sq::test
