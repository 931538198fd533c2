// e2e_window_test.cpp: the game in a real window on a virtual X screen, photographed.
#include "run_binary.h"

#include <cstdlib>

namespace sq::test {
namespace {

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t colon = std::min(dirs.find(':', start), dirs.size());
        if (access((dirs.substr(start, colon - start) + "/" + program).c_str(), X_OK) == 0) return true;
        start = colon + 1;
    }
    return false;
}

// Under the sanitizer build: the GL driver behind a real window leaks at exit and unloads itself
// before the leak check could name it, so this one run goes without it (memory errors are still
// caught); headless runs, which draw the same scenes without GL, keep the leak check.
constexpr const char* kNoLeakCheckUnderGl = "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1";

TEST(Window, RealWindowUnderXvfbTakesTheSamePicture) {
    if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    TempDir dir;
    const RunResult r = runProgram(
        {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24", SQUEAKY_BINARY, "--scene", "Demo", "--frames", "10",
         "--window", "960x540", "--screenshot", "window.png", "--prefs", "prefs.txt", "--offline"},
        dir.path(),
        {"SDL_VIDEODRIVER=x11" /* a real X window, whatever the tests run with */, kNoLeakCheckUnderGl});
    ASSERT_EQ(r.status, 0) << r.err;
    const Picture p = loadPicture(dir / "window.png");
    ASSERT_TRUE(p) << IMG_GetError();
    EXPECT_EQ(p->w, 960);
    EXPECT_EQ(p->h, 540);
    auto at = [&](float wx, float wy) {
        return pixelAt(*p, static_cast<int>(480 + wx * 54), static_cast<int>(270 - wy * 54));
    };
    EXPECT_TRUE(near(at(0, 1), 0x9ED8F0)) << at(0, 1);
    EXPECT_TRUE(near(at(4.8f, -2.4f), 0xA8E6CF)) << at(4.8f, -2.4f);
    EXPECT_TRUE(near(at(-4.4f, -2.2f), 0xFF8A65)) << at(-4.4f, -2.2f);
}

} // namespace
} // namespace sq::test
