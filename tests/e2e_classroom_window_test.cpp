// e2e_classroom_window_test.cpp: classroom mode in a real window on a virtual X screen with a
// window manager (openbox), against a desktop that tries to take the game away
// (tests/x_desktop/desktop.py): the keyboard stays the game's, the focus and an iconified window
// come back at once, and a window destroyed or killed from outside ends the run with its quit.
#include "run_binary.h"

#include <cstdlib>

namespace sq::test {
namespace {

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    const std::string dirs = path ? path : "";
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t colon = std::min(dirs.find(':', start), dirs.size());
        if (access((dirs.substr(start, colon - start) + "/" + program).c_str(), X_OK) == 0) return true;
        start = colon + 1;
    }
    return false;
}

struct DesktopRun {
    RunResult desktop;
    std::string trace;
};

// The game in classroom mode on a desktop that ends it by `ending` ("destroy" or "kill").
DesktopRun onADesktop(const TempDir& dir, const std::string& ending) {
    writeFile(dir / "prefs.txt", "# squeaky prefs 1\nConsentSet=1\nPolicyOff=100\n");
    const std::string script = std::string(SQUEAKY_SOURCE_DIR) + "/tests/x_desktop/desktop.py";
    DesktopRun run;
    run.desktop = runProgram({"xvfb-run", "-a", "-s", "-screen 0 1280x720x24", "python3", script, ending,
                              SQUEAKY_BINARY, "--kiosk", "--prefs", "prefs.txt", "--trace", "trace.txt",
                              "--seconds", "20", "--offline"},
                             dir.path(), {"ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"});
    run.trace = readFile(dir / "trace.txt");
    return run;
}

bool traced(const std::string& trace, const std::string& event) {
    return trace.find(" " + event + "\n") != std::string::npos;
}

TEST(ClassroomWindow, TheDesktopCannotTakeTheGameAwayAndADestroyedWindowQuits) {
    if (!onPath("xvfb-run") || !onPath("openbox"))
        GTEST_SKIP() << "xvfb-run or openbox missing (scripts/setup)";
    TempDir dir;
    const DesktopRun run = onADesktop(dir, "destroy");
    ASSERT_EQ(run.desktop.status, 0) << run.desktop.out << run.desktop.err;
    for (const char* check :
         {"keyboard held by the game yes", "focus taken back yes", "iconified and shown again yes", "exit 0"})
        EXPECT_NE(run.desktop.out.find(check), std::string::npos) << check << "\n" << run.desktop.out;
    EXPECT_TRUE(traced(run.trace, "kiosk retake focus")) << run.trace;
    EXPECT_TRUE(traced(run.trace, "kiosk retake minimized")) << run.trace;
    EXPECT_TRUE(traced(run.trace, "window gone"));
    EXPECT_TRUE(run.trace.ends_with(" quit\n")) << "a close's end, not an X error's";
}

TEST(ClassroomWindow, AKilledConnectionEndsTheRunWithItsQuit) {
    if (!onPath("xvfb-run") || !onPath("openbox"))
        GTEST_SKIP() << "xvfb-run or openbox missing (scripts/setup)";
    TempDir dir;
    const DesktopRun run = onADesktop(dir, "kill");
    ASSERT_EQ(run.desktop.status, 0) << run.desktop.out << run.desktop.err;
    EXPECT_NE(run.desktop.out.find("exit 0"), std::string::npos) << run.desktop.out << run.desktop.err;
    EXPECT_TRUE(traced(run.trace, "window gone"));
    EXPECT_TRUE(run.trace.ends_with(" quit\n"));
    EXPECT_NE(readFile(dir / "prefs.txt").find("PolicyOff=100"), std::string::npos) << "the store is whole";
}

} // namespace
} // namespace sq::test
