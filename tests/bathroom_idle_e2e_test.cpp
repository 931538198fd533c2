// The real binary on the bathroom left alone for half a minute (tests/e2e/bathroom_idle.txt): the
// hint hand comes once the level has been quiet for six seconds and shows the wiper on the mirror.
#include "level_run.h"

namespace sq::test {
namespace {

TEST(BathroomIdleRun, TheHintHandComesAndShowsTheFirstMove) {
    const TempDir dir;
    std::filesystem::copy_file(SQUEAKY_SOURCE_DIR "/tests/e2e/bathroom_idle.txt", dir.path() / "idle.txt");
    const RunResult r = runSqueaky({"--headless", "--scene", "Bathroom", "--input", "idle.txt", "--trace",
                                    "idle.trace", "--prefs", "prefs.txt", "--offline", "--seconds", "35"},
                                   dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = readTrace(dir.path() / "idle.trace");
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [](const TraceLine& l) { return l.event.rfind("hint ", 0) == 0; });
    ASSERT_NE(first, lines.end()) << "no hint in half a minute";
    EXPECT_EQ(first->event, "hint show wipper MirrorSmudge");
    EXPECT_NEAR(first->time, 6, 0.1);
    // Nobody touched anything: it never went away.
    EXPECT_EQ(matching(lines, "hint hide").size(), 0u);
    // The hand, peach with its sunny cuff, over the mirror.
    const Picture shot = windowPicture(dir.path() / "hand.png");
    ASSERT_TRUE(shot);
    EXPECT_GT(pixelsNear(shot, 0xFFCFA8, 12, {3.5f, 0.8f, 6.5f, 4}), 150);
}

} // namespace
} // namespace sq::test
