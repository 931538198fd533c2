// e2e_clumsy_play_test.cpp: the built-in player with a child's hands (--autoplay --noise) and the
// recording of a run (--record), through the real binary: a seed plays one run and no other, no
// noise plays as the plain player does, clumsy hands still finish the bathroom, and a recording
// played back with --input gives the run's very trace.
#include "run_binary.h"

namespace sq::test {
namespace {

constexpr const char* kFinished = " scene 2 SelectionAfterLevel\n"; // where a finished level leads

// A level played for `seconds` with `extra` options; the trace, or "" when the run failed.
std::string playLevel(const char* scene, const TempDir& dir, const std::string& name, std::vector<std::string> extra,
                      const char* seconds = "300") {
    std::vector<std::string> args = {"--headless", "--scene",       scene,      "--seconds",     seconds,
                                     "--trace",    name + ".trace", "--prefs",  name + ".prefs", "--offline"};
    args.insert(args.end(), extra.begin(), extra.end());
    const RunResult r = runSqueaky(args, dir.path());
    EXPECT_EQ(r.status, 0) << name << ": " << r.err;
    EXPECT_EQ(r.err, "") << name;
    return r.status == 0 ? readFile(dir / (name + ".trace")) : std::string();
}

std::string playBathroom(const TempDir& dir, const std::string& name, std::vector<std::string> extra,
                         const char* seconds = "300") {
    return playLevel("Bathroom", dir, name, std::move(extra), seconds);
}

TEST(ClumsyPlay, ASeedPlaysOneRunAndNoOther) {
    TempDir dir;
    const std::string a = playBathroom(dir, "a", {"--autoplay", "--noise", "1", "--seed", "7"}, "60");
    const std::string again = playBathroom(dir, "again", {"--autoplay", "--noise", "1", "--seed", "7"}, "60");
    const std::string other = playBathroom(dir, "other", {"--autoplay", "--noise", "1", "--seed", "8"}, "60");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, again);
    EXPECT_NE(a, other);
}

TEST(ClumsyPlay, NoNoisePlaysAsThePlainPlayer) {
    TempDir dir;
    const std::string plain = playBathroom(dir, "plain", {"--autoplay", "--seed", "3"}, "120");
    const std::string none = playBathroom(dir, "none", {"--autoplay", "--noise", "0", "--seed", "3"}, "120");
    ASSERT_NE(plain.find(kFinished), std::string::npos) << plain;
    EXPECT_EQ(plain, none);
}

// The plain player's finish, and for each seed a child who fumbles, drops tools beside their
// places, wanders off into the settings and presses back, and still gets to the end.
TEST(ClumsyPlay, ClumsyHandsStillFinishTheBathroom) {
    TempDir dir;
    const std::string perfect = playBathroom(dir, "perfect", {"--autoplay"});
    const auto perfectEnd = perfect.find(kFinished);
    ASSERT_NE(perfectEnd, std::string::npos) << perfect;
    int backKeys = 0, settingsOpened = 0;
    for (const char* seed : {"1", "2", "3", "4", "5", "6"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        const std::string name = std::string("seed") + seed;
        const std::string trace = playBathroom(
            dir, name, {"--autoplay", "--noise", "1", "--seed", seed, "--record", name + ".rec"});
        const auto end = trace.find(kFinished);
        ASSERT_NE(end, std::string::npos) << trace;
        EXPECT_NE(trace.substr(0, end), perfect.substr(0, perfectEnd)) << "played as the plain player";
        const std::string played = readFile(dir / (name + ".rec"));
        backKeys += occurrences(played, " key back\n");
        settingsOpened += occurrences(trace.substr(0, end), " time-scale 0");
    }
    EXPECT_GT(backKeys, 0);
    EXPECT_GT(settingsOpened, 0);
}

// The puppy's bath, a room made from its level file alone, under clumsy hands: every seed still
// brushes, shampoos, rinses, dries and tidies the puppy to the celebration and the level choice.
TEST(ClumsyPlay, ClumsyHandsStillFinishThePuppysBath) {
    TempDir dir;
    for (const char* seed : {"1", "2", "3", "4", "5", "6"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        const std::string trace = playLevel("PuppyBath", dir, std::string("puppy") + seed,
                                            {"--autoplay", "--noise", "1", "--seed", seed});
        const auto end = trace.find(kFinished);
        ASSERT_NE(end, std::string::npos) << trace;
        const std::string played = trace.substr(0, end);
        for (const char* tool : {"Brush", "Sprayer", "Shower", "Towel", "Collar", "Ball", "Bowl"})
            EXPECT_NE(played.find(std::string(" level retire ") + tool + "\n"), std::string::npos) << tool;
        EXPECT_NE(played.find(" level celebrate\n"), std::string::npos);
    }
}

// Recorded from the plain and the clumsy player, played back with nobody playing.
TEST(ClumsyPlay, ARecordingPlaysTheRunAgain) {
    TempDir dir;
    const struct {
        const char* name;
        std::vector<std::string> player;
    } kPlayers[] = {{"plain", {"--autoplay"}}, {"clumsy", {"--autoplay", "--noise", "1"}}};
    for (const auto& [name, player] : kPlayers) {
        SCOPED_TRACE(name);
        const std::string recording = std::string(name) + ".play";
        std::vector<std::string> recorded = player;
        recorded.insert(recorded.end(), {"--seed", "5", "--record", recording});
        const std::string original = playBathroom(dir, std::string(name) + "-original", recorded, "120");
        ASSERT_NE(original.find(kFinished), std::string::npos) << original;
        const std::string replayed =
            playBathroom(dir, std::string(name) + "-replayed", {"--seed", "5", "--input", recording}, "120");
        EXPECT_EQ(original, replayed);
        EXPECT_EQ(readFile(dir / recording).rfind("# recorded from --scene Bathroom --seed 5", 0), 0u);
    }
}

} // namespace
} // namespace sq::test
