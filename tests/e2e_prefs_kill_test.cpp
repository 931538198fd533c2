// e2e_prefs_kill_test.cpp: the real game is killed (SIGKILL) at random moments while it stores
// settings: first-run writes at start-up, then the settings toggles tapped as fast as the panel
// takes them. After every kill the stored file must read back cleanly as the state the game had
// reached, or that state with the one write in flight applied: never broken, never empty.
#include "engine/prefs.h"
#include "temp_dir.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace sq::test {
namespace {

using Store = std::map<std::string, std::int32_t>;
using Clock = std::chrono::steady_clock;

constexpr const char* kPanel = "@SettingPopup/SettingPanel/";

// Opens the settings panel, then taps its three toggles in turn, one every other frame.
std::string toggleScript(int toggles) {
    std::ostringstream s;
    s << "0.05 tap @SettingButton\n";
    const char* buttons[] = {"Sound", "Music", "Vibration"};
    for (int i = 0; i < toggles; ++i)
        s << 0.1 + i * (2.0 / 60) << " tap " << kPanel << buttons[i % 3] << "\n";
    return s.str();
}

pid_t startGame(const TempDir& dir) {
    const std::string bin = SQUEAKY_BINARY, input = (dir / "toggles.txt").string(),
                      prefs = (dir / "prefs.txt").string(), trace = (dir / "trace.txt").string();
    std::vector<std::string> args = {bin,   "--headless", "--scene", "Selection", "--input", input, "--prefs",
                                     prefs, "--trace",    trace,     "--offline", "--ads",   "none"};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen((dir / "stderr.txt").c_str(), "w", stderr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

// What the trace shows of the run. The game keeps its first lines in memory until the first scene
// has started (so that a bad scene writes no files) and then writes them all, in order: once the
// "scene" line is in the file, every write finished before it is too, each followed by its line.
struct TraceSeen {
    bool started = false;
    std::vector<std::pair<std::string, std::int32_t>> writes;
};

TraceSeen readTrace(const std::filesystem::path& trace) {
    TraceSeen out;
    std::ifstream in(trace);
    std::string line;
    while (std::getline(in, line)) {
        if (!in.good()) break; // the kill may cut the last line short
        std::istringstream words(line);
        std::string time, kind, key;
        std::int32_t value = 0;
        words >> time >> kind;
        if (kind == "scene") out.started = true;
        if (kind == "prefs" && words >> key >> value) out.writes.emplace_back(key, value);
    }
    return out;
}

int differences(const Store& a, const Store& b) {
    int n = 0;
    for (const auto& [k, v] : a)
        if (!b.contains(k) || b.at(k) != v) ++n;
    for (const auto& [k, v] : b)
        if (!a.contains(k)) ++n;
    return n;
}

class PrefsUnderKill : public ::testing::TestWithParam<int> {};

TEST_P(PrefsUnderKill, FileIsAlwaysTheOldOrTheNewState) {
    constexpr int kKills = 50;
    TempDir dir;
    writeFile(dir / "toggles.txt", toggleScript(20000));
    std::mt19937 rng(static_cast<unsigned>(GetParam()) * 7919u + 11u);
    Store before; // what the file held when this round's game started
    int midToggling = 0, exact = 0;
    for (int round = 0; round < kKills; ++round) {
        std::filesystem::remove(dir / "trace.txt");
        const auto start = Clock::now();
        const pid_t pid = startGame(dir);
        ASSERT_GT(pid, 0);
        // A quarter of the kills land anywhere from launch on (first-run writes); the rest soon
        // after toggling has begun, while writes follow each other closely.
        if (round % 4 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(rng() % 400000));
        } else {
            while (Clock::now() - start < std::chrono::seconds(20) &&
                   readTrace(dir / "trace.txt").writes.size() < 5)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::microseconds(rng() % 30000));
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the game ended by itself (status "
                                         << status << "): " << readFile(dir / "stderr.txt");

        Store expected = before;
        const TraceSeen seen = readTrace(dir / "trace.txt");
        for (const auto& [key, value] : seen.writes)
            expected[key] = value;
        if (seen.writes.size() > 4) ++midToggling;

        if (!std::filesystem::exists(dir / "prefs.txt")) {
            // Only a first launch killed before its first write may leave no file.
            EXPECT_TRUE(before.empty() && (!seen.started || expected.empty()))
                << "round " << round << ": the stored file is gone";
            continue;
        }
        ASSERT_TRUE(Prefs::decode(readFile(dir / "prefs.txt")).whole())
            << "round " << round << ": broken file:\n"
            << readFile(dir / "prefs.txt");
        std::vector<std::string> logged;
        const Prefs reread(dir / "prefs.txt", [&](const std::string& l) { logged.push_back(l); });
        EXPECT_TRUE(logged.empty()) << "round " << round << ": " << logged.front();
        EXPECT_FALSE(reread.all().empty()) << "round " << round << ": the stored file is empty";
        // Killed while the first scene was starting, the trace cannot say which writes finished;
        // the file must still be whole (above), and from then on the trace says exactly.
        if (seen.started) {
            EXPECT_LE(differences(reread.all(), expected), 1)
                << "round " << round << ": neither the state reached nor the next one";
            ++exact;
        }
        before = reread.all();
    }
    EXPECT_GE(midToggling, kKills / 2) << "too few kills landed while the toggles were being stored";
    EXPECT_GE(exact, kKills / 2) << "too few rounds could be checked against the trace";
}

// Four independent runs of 50 kills, so ctest can spread them over the cores.
INSTANTIATE_TEST_SUITE_P(Shards, PrefsUnderKill, ::testing::Range(0, 4));

} // namespace
} // namespace sq::test
