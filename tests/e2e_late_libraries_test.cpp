// e2e_late_libraries_test.cpp: a window's first frame is drawn before the picture, text, sound
// and font-finding libraries are loaded, which come a moment later, once the window has started with
// them once (what they answered is kept with the art store); a headless run has them from the start.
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
    const std::vector<std::string> all = {"libSDL2_image-2.0.so.0", "libSDL2_ttf-2.0.so.0",
                                          "libSDL2_mixer-2.0.so.0", "libfontconfig.so.1"};
    const struct {
        const char* what;
        bool headless;
        std::vector<std::string> atFirstFrame, notAtFirstFrame;
    } starts[] = {
        // The first start asks fontconfig for the font, and the picture and text libraries for
        // their versions.
        {"first windowed start",
         false,
         {"libSDL2_image-2.0.so.0", "libSDL2_ttf-2.0.so.0", "libfontconfig.so.1"},
         {"libSDL2_mixer-2.0.so.0"}},
        {"next windowed start", false, {}, all},
        {"headless", true, all, {}},
    };
    TempDir dir;
    for (const auto& start : starts) {
        SCOPED_TRACE(start.what);
        const bool headless = start.headless;
        std::vector<std::string> args = {"--scene", "MainMenu", "--seconds", "1.5",      "--offline",
                                         "--ads",   "none",     "--prefs",   "prefs.txt"};
        if (headless) args.push_back("--headless");
        const RunResult r =
            runSqueaky(args, dir.path(),
                       {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "SQUEAKY_REPORT_FIRST_FRAME=1",
                        "SQUEAKY_CACHE=" + (dir / "cache").string()});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err.find("no sound"), std::string::npos) << r.err;
        const auto first = mappedAt(r.err, "first-frame");
        ASSERT_TRUE(first) << r.err;
        for (const std::string& lib : start.atFirstFrame)
            EXPECT_NE(first->find(lib), std::string::npos) << lib;
        for (const std::string& lib : start.notAtFirstFrame)
            EXPECT_EQ(first->find(lib), std::string::npos) << lib << " at the first frame: " << *first;
        if (headless) continue; // loaded before anything: there is no later moment
        const auto later = mappedAt(r.err, "late-libraries");
        ASSERT_TRUE(later) << "the libraries never came in the run's 1.5 s: " << r.err;
        for (const std::string& lib : all)
            EXPECT_NE(later->find(lib), std::string::npos) << lib << ": " << *later;
    }
}

// What the libraries answered at the last start is only a head start: once they are in they are
// asked again, and a change is kept for the next start.
TEST(LateLibraries, AStaleAnswerIsPutRightForTheNextStart) {
    TempDir dir;
    const std::filesystem::path cache = dir / "cache";
    std::filesystem::create_directories(cache);
    writeFile(cache / "library-answers.txt",
              "font-family DejaVu Sans\nfont-file /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\npictures "
              "1.0.0\n");
    const RunResult r = runSqueaky(
        {"--scene", "MainMenu", "--frames", "3", "--offline", "--ads", "none", "--prefs", "prefs.txt"},
        dir.path(),
        {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "SQUEAKY_REPORT_FIRST_FRAME=1",
         "SQUEAKY_CACHE=" + cache.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("first-frame"), std::string::npos) << r.err;
    const std::string kept = readFile(cache / "library-answers.txt");
    EXPECT_NE(kept.find("font-family Andika\n"), std::string::npos) << kept;
    EXPECT_NE(kept.find("Andika-Regular.ttf"), std::string::npos) << kept;
    EXPECT_EQ(kept.find("pictures 1.0.0"), std::string::npos) << kept;
}

} // namespace
} // namespace sq::test
