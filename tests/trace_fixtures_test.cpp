// trace_fixtures_test.cpp: every recorded run in tests/fixtures/traces/ (each level played by the
// built-in player with five seeds, each by-hand script of tests/e2e/) played again by the real
// binary, its trace compared with the recorded one byte for byte. A change that is meant to change
// what the game does records them again with tools/record_traces.py.
#include "run_binary.h"

#include <filesystem>

namespace sq::test {
namespace {

const std::filesystem::path kFixtures = SQUEAKY_SOURCE_DIR "/tests/fixtures/traces";

std::vector<std::string> fixtureNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(kFixtures, ec))
        if (entry.path().extension() == ".args") names.push_back(entry.path().stem().string());
    std::ranges::sort(names);
    return names;
}

// The .args file as arguments, @SRC@ standing for the source tree.
std::vector<std::string> argsOf(const std::string& name) {
    std::vector<std::string> args;
    std::istringstream in(readFile(kFixtures / (name + ".args")));
    for (std::string line; std::getline(in, line);) {
        if (const auto at = line.find("@SRC@"); at != std::string::npos)
            line.replace(at, 5, SQUEAKY_SOURCE_DIR);
        args.push_back(line);
    }
    return args;
}

// The first line where two traces part, for the failure message.
std::string firstDifference(const std::string& want, const std::string& got) {
    std::istringstream a(want), b(got);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, la)), moreB = static_cast<bool>(std::getline(b, lb));
        if (!moreA && !moreB) return "the same lines, other bytes";
        if (la != lb || moreA != moreB)
            return "line " + std::to_string(line) + ": recorded \"" + (moreA ? la : "<end>") + "\", now \"" +
                   (moreB ? lb : "<end>") + "\"";
    }
}

class TraceFixtures : public ::testing::TestWithParam<std::string> {};

TEST_P(TraceFixtures, PlaysAsRecorded) {
    TempDir dir;
    std::vector<std::string> args = argsOf(GetParam());
    args.insert(args.end(), {"--trace", "run.trace"});
    const RunResult r = runSqueaky(args, dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string want = readFile(kFixtures / (GetParam() + ".trace")), got = readFile(dir / "run.trace");
    ASSERT_FALSE(want.empty()) << "no recorded trace for " << GetParam();
    EXPECT_TRUE(want == got) << GetParam() << ": " << firstDifference(want, got)
                             << "\n(meant? record again: python3 tools/record_traces.py)";
}

INSTANTIATE_TEST_SUITE_P(Recorded, TraceFixtures, ::testing::ValuesIn(fixtureNames()),
                         [](const auto& info) { return info.param; });

// The folder itself: a lost or renamed fixture would silently shrink the suite above.
TEST(TraceFixtureFolder, CoversEveryLevelAndScript) {
    const std::vector<std::string> names = fixtureNames();
    const auto has = [&](const std::string& n) { return std::ranges::find(names, n) != names.end(); };
    for (const char* level : {"Bathroom", "Kitchen", "Train", "DressUp", "PuppyBath", "TestLevel"})
        for (int seed = 1; seed <= 5; ++seed) {
            const std::string name = std::string("autoplay_") + level + "_seed" + std::to_string(seed);
            EXPECT_TRUE(has(name)) << name;
        }
    for (const auto& script : std::filesystem::directory_iterator(SQUEAKY_SOURCE_DIR "/tests/e2e"))
        if (script.path().extension() == ".txt") {
            EXPECT_TRUE(has("by_hand_" + script.path().stem().string())) << script.path();
        }
}

} // namespace
} // namespace sq::test
