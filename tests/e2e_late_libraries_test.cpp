// e2e_late_libraries_test.cpp: a window's first frame is drawn before the sound library is loaded,
// which comes a moment later; a headless run has it from the start.
#include "run_binary.h"

#include <sstream>

namespace sq::test {
namespace {

// The libraries mapped at a moment the game reports ("first-frame" or "late-libraries"), or
// nothing when it did not report that moment.
std::optional<std::string> mappedAt(const std::string& err, const std::string& moment) {
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(moment + " ", 0) == 0) {
            const std::size_t libs = line.find(' ', moment.size() + 1);
            return libs == std::string::npos ? "" : line.substr(libs + 1);
        }
    return std::nullopt;
}

TEST(LateLibraries, AWindowDrawsItsFirstFrameWithoutThemAndHasThemSoonAfter) {
    const std::vector<std::string> late = {"libSDL2_mixer-2.0.so.0"};
    const std::vector<std::string> all = {"libSDL2_image-2.0.so.0", "libSDL2_mixer-2.0.so.0", "libfontconfig.so.1"};
    for (const bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless" : "windowed");
        TempDir dir;
        std::vector<std::string> args = {"--scene", "MainMenu", "--seconds", "1.5", "--offline",
                                          "--ads",   "none",     "--prefs",   "prefs.txt"};
        if (headless) args.push_back("--headless");
        const RunResult r = runSqueaky(args, dir.path(),
                                       {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                        "SQUEAKY_REPORT_FIRST_FRAME=1", "SQUEAKY_CACHE=" + (dir / "cache").string()});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err.find("no sound"), std::string::npos) << r.err;
        const auto first = mappedAt(r.err, "first-frame");
        ASSERT_TRUE(first) << r.err;
        for (const std::string& lib : headless ? all : late)
            EXPECT_EQ(first->find(lib) != std::string::npos, headless) << lib << " at the first frame: " << *first;
        if (headless) continue; // loaded before anything: there is no later moment
        const auto later = mappedAt(r.err, "late-libraries");
        ASSERT_TRUE(later) << "the libraries never came in the run's 1.5 s: " << r.err;
        for (const std::string& lib : all) EXPECT_NE(later->find(lib), std::string::npos) << lib << ": " << *later;
    }
}

} // namespace
} // namespace sq::test
