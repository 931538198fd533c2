// e2e_two_windows_test.cpp: two games on one preferences file, as when a parent opens the game
// twice. One plays every level through (stickers, the rate counters); the other taps the
// settings toggles as fast as the panel takes them. Meanwhile the file is read again and again,
// as a third start would. Nothing either game stored may be lost, and no read may find the file
// missing, empty or broken. The toggler has taps for far longer than the player plays, and is
// ended (as a quit) once the player is done, so the two overlap however fast each one runs.
#include "engine/prefs.h"
#include "run_binary.h"

#include <atomic>
#include <csignal>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <thread>

namespace sq::test {
namespace {

using Values = std::map<std::string, std::int32_t>;

std::string toggleScript(int toggles) {
    std::ostringstream s;
    s << "0.05 tap @SettingButton\n";
    const char* buttons[] = {"Sound", "Music", "Vibration"};
    for (int i = 0; i < toggles; ++i)
        s << 0.1 + i * (2.0 / 60) << " tap @SettingPopup/SettingPanel/" << buttons[i % 3] << "\n";
    return s.str();
}

// The last value the trace shows the game storing under each key.
Values lastWrites(const std::filesystem::path& trace) {
    Values out;
    for (const TraceLine& line : readTrace(trace)) {
        std::istringstream words(line.event);
        std::string kind, key;
        std::int32_t value = 0;
        if (words >> kind >> key >> value && kind == "prefs") out[key] = value;
    }
    return out;
}

bool stillRunning(pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) == 0;
}

TEST(TwoGames, NeitherLosesWhatTheOtherStoredAndTheFileIsAlwaysThere) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempDir dir;
        writeFile(dir / "toggles.txt", toggleScript(30000));
        const std::vector<std::string> common = {"--headless", "--prefs", (dir / "prefs.txt").string(),
                                                 "--offline",  "--ads",   "none"};
        std::vector<std::string> toggler = {SQUEAKY_BINARY, "--scene", "Selection",  "--input",
                                            "toggles.txt",  "--trace", "toggler.txt"};
        toggler.insert(toggler.end(), common.begin(), common.end());
        std::filesystem::create_directory(dir / "b");
        const pid_t b = spawnProgram(toggler, dir.path());
        ASSERT_GT(b, 0);
        while (lastWrites(dir / "toggler.txt").size() < 3 && stillRunning(b))
            std::this_thread::sleep_for(std::chrono::milliseconds(2));

        // A third party reading the store the whole time.
        std::atomic<bool> done{false};
        std::atomic<int> reads{0}, missing{0}, empty{0}, broken{0};
        std::thread reader([&] {
            while (!done) {
                const int fd = ::open((dir / "prefs.txt").c_str(), O_RDONLY | O_CLOEXEC);
                if (fd < 0) {
                    ++missing;
                    continue;
                }
                ::close(fd);
                const std::string text = readFile(dir / "prefs.txt");
                ++reads;
                if (text.empty())
                    ++empty;
                else if (!Prefs::decode(text).whole())
                    ++broken;
            }
        });

        std::vector<std::string> player = {SQUEAKY_BINARY, "--scene", "Bathroom", "--autoplay", "--seed", "1",
                                           "--seconds",    "400",     "--trace",  "player.txt"};
        player.insert(player.end(), common.begin(), common.end());
        const RunResult played = runProgram(player, dir.path() / "b"); // its output apart from the toggler's
        const bool overlapped = stillRunning(b);
        ::kill(b, SIGTERM);
        const RunResult toggled = finishProgram(b, dir.path());
        done = true;
        reader.join();
        EXPECT_EQ(played.status, 0) << played.err;
        EXPECT_EQ(toggled.status, 0) << toggled.err;
        EXPECT_TRUE(overlapped) << "the toggler ended before the player: nothing was shared";
        EXPECT_GT(reads.load(), 100);
        EXPECT_EQ(missing.load(), 0);
        EXPECT_EQ(empty.load(), 0);
        EXPECT_EQ(broken.load(), 0);

        // Keys one game alone wrote hold its last value; keys both wrote (the rate counter) one of
        // the two last values: the last change wins.
        const Values a = lastWrites(dir / "b/player.txt"), bw = lastWrites(dir / "toggler.txt");
        ASSERT_EQ(a.count("sticker.Bathroom"), 1u) << "the player did not finish a level";
        ASSERT_GE(bw.size(), 3u);
        const Values stored = Prefs::decode(readFile(dir / "prefs.txt")).values;
        Values both = a;
        both.insert(bw.begin(), bw.end());
        for (const auto& [key, unused] : both) {
            ASSERT_TRUE(stored.contains(key)) << key << " was lost";
            const std::int32_t v = stored.at(key);
            const bool fromA = a.contains(key) && a.at(key) == v, fromB = bw.contains(key) && bw.at(key) == v;
            EXPECT_TRUE(fromA || fromB) << key << "=" << v;
        }
    }
}

} // namespace
} // namespace sq::test
