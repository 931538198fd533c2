// e2e_machine_faults_test.cpp: what the binary says and does when the machine around it is at
// fault: no display, a signal, an output target that is not a file, no font, damaged art, a
// missing sound. Each case gives its exit status and the one line that names the fault.
#include "run_binary.h"

#include <chrono>
#include <csignal>
#include <sys/stat.h>
#include <thread>

namespace sq::test {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(SQUEAKY_SOURCE_DIR) / "assets";

// What a case sets up in its folder before the run.
enum class Setup {
    None,
    Fifo,         // f: a named pipe
    LinkToDevice, // nul: a symbolic link to /dev/null
    ReadOnlyDir,  // ro/: a folder nobody may write in
    NoFonts,      // fonts.conf: a fontconfig configuration with no fonts in it
    DamagedSvg,   // assets/: a copy whose menu title art is cut off half-way
    MissingSound, // assets/: a copy without the pop sound
    ArtIsAFolder, // assets/: a copy whose menu title art is a folder
};

struct Fault {
    const char* what;
    std::vector<std::string> args; // after --headless --prefs p.txt (unless windowed)
    Setup setup = Setup::None;
    int signal = 0;               // sent once the first scene is up
    bool windowed = false;        // run without --headless
    const char* script = nullptr; // written to s.txt and played
    int status = 0;
    const char* line = nullptr; // in the one line on stderr; nullptr: stderr stays empty
    friend void PrintTo(const Fault& f, std::ostream* os) { *os << f.what; }
};

const Fault kFaults[] = {
    {"no display", {"--frames", "3"}, Setup::None, 0, true, nullptr, 1, "no display to open a window on"},
    {"SIGTERM", {"--scene", "Demo"}, Setup::None, SIGTERM, false, nullptr, 0, nullptr},
    {"SIGINT", {"--scene", "Demo"}, Setup::None, SIGINT, false, nullptr, 0, nullptr},
    {"screenshot onto a device",
     {"--screenshot", "/dev/full"},
     Setup::None,
     0,
     false,
     nullptr,
     2,
     "/dev/full: a device, not a file to write over"},
    {"dump into a pipe",
     {"--dump", "f"},
     Setup::Fifo,
     0,
     false,
     nullptr,
     2,
     "f: a pipe, not a file to write over"},
    {"screenshot through a link to a device",
     {"--screenshot", "nul"},
     Setup::LinkToDevice,
     0,
     false,
     nullptr,
     2,
     "nul: a device, not a file to write over"},
    {"script screenshot into a pipe",
     {},
     Setup::Fifo,
     0,
     false,
     "0.1 screenshot f\n",
     2,
     "s.txt:1: f: a pipe, not a file to write over"},
    {"dump into a folder nobody may write in",
     {"--dump", "ro/d.json"},
     Setup::ReadOnlyDir,
     0,
     false,
     nullptr,
     2,
     "ro/d.json: cannot write in 'ro': Permission denied"},
    {"no font",
     {"--frames", "3"},
     Setup::NoFonts,
     0,
     false,
     nullptr,
     2,
     "no font for the game's words: neither Andika nor DejaVu Sans is installed"},
    {"damaged art met in play",
     {"--scene", "MainMenu", "--frames", "3"},
     Setup::DamagedSvg,
     0,
     false,
     nullptr,
     0,
     "art menu/title.svg: line 3: cut short: a tag that never closes"},
    {"damaged art checked",
     {"--check-scenes"},
     Setup::DamagedSvg,
     0,
     false,
     nullptr,
     2,
     "art/menu/title.svg: line 3: cut short: a tag that never closes"},
    {"missing sound checked",
     {"--check-scenes"},
     Setup::MissingSound,
     0,
     false,
     nullptr,
     2,
     "sounds/pop.ogg: no such file"},
    {"art that is a folder",
     {"--check-scenes"},
     Setup::ArtIsAFolder,
     0,
     false,
     nullptr,
     2,
     "art file 'menu/title.svg': not a regular file"},
};

// A copy of the assets to spoil.
std::filesystem::path copyAssets(const TempDir& dir) {
    const std::filesystem::path assets = dir / "assets";
    std::filesystem::copy(kAssets, assets, std::filesystem::copy_options::recursive);
    return assets;
}

// Sets the case up; returns the environment it runs with.
std::vector<std::string> setUp(Setup setup, const TempDir& dir) {
    switch (setup) {
    case Setup::None:
        break;
    case Setup::Fifo:
        ::mkfifo((dir / "f").c_str(), 0600);
        break;
    case Setup::LinkToDevice:
        std::filesystem::create_symlink("/dev/null", dir / "nul");
        break;
    case Setup::ReadOnlyDir:
        std::filesystem::create_directory(dir / "ro");
        std::filesystem::permissions(dir / "ro",
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        break;
    case Setup::NoFonts:
        writeFile(dir / "fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" +
                                          (dir / "fc").string() + "</cachedir></fontconfig>\n");
        return {"FONTCONFIG_FILE=" + (dir / "fonts.conf").string()};
    case Setup::DamagedSvg: {
        const std::filesystem::path assets = copyAssets(dir);
        const std::string title = readFile(assets / "art/menu/title.svg");
        writeFile(assets / "art/menu/title.svg", title.substr(0, title.find("<circle") + 20));
        return {"SQUEAKY_ASSETS=" + assets.string()};
    }
    case Setup::MissingSound: {
        const std::filesystem::path assets = copyAssets(dir);
        std::filesystem::remove(assets / "sounds/pop.ogg");
        return {"SQUEAKY_ASSETS=" + assets.string()};
    }
    case Setup::ArtIsAFolder: {
        const std::filesystem::path assets = copyAssets(dir);
        std::filesystem::remove(assets / "art/menu/title.svg");
        std::filesystem::create_directory(assets / "art/menu/title.svg");
        return {"SQUEAKY_ASSETS=" + assets.string()};
    }
    }
    return {};
}

// Runs the game and sends `signal` once its trace shows the first scene.
RunResult runSignalled(const std::vector<std::string>& args, const TempDir& dir, int signal) {
    std::vector<std::string> argv = args;
    argv.insert(argv.begin(), SQUEAKY_BINARY);
    const pid_t pid = spawnProgram(argv, dir.path());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (readFile(dir / "t.txt").find(" scene ") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ::kill(pid, signal);
    return finishProgram(pid, dir.path());
}

class Faults : public ::testing::TestWithParam<Fault> {};

TEST_P(Faults, ExitStatusAndTheLineThatNamesIt) {
    const Fault& c = GetParam();
    if (c.setup == Setup::ReadOnlyDir && ::geteuid() == 0) GTEST_SKIP() << "root may write in any folder";
    TempDir dir;
    std::vector<std::string> env = setUp(c.setup, dir);
    std::vector<std::string> args = {"--prefs", "p.txt", "--trace", "t.txt"};
    if (c.windowed) // no display at all, and no driver asked for: the game must not pick one itself
        env.insert(env.end(), {"SDL_VIDEODRIVER=", "DISPLAY=", "WAYLAND_DISPLAY=",
                               "XDG_RUNTIME_DIR=" + dir.path().string()});
    else
        args.insert(args.begin(), "--headless");
    if (c.script) {
        writeFile(dir / "s.txt", c.script);
        args.insert(args.end(), {"--input", "s.txt"});
    }
    args.insert(args.end(), c.args.begin(), c.args.end());
    if (c.signal) args.insert(args.end(), {"--dump", "d.json"});

    const RunResult r = c.signal ? runSignalled(args, dir, c.signal) : runSqueaky(args, dir.path(), env);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.line) {
        EXPECT_NE(r.err.find(c.line), std::string::npos) << "stderr: " << r.err;
        // The scene checker ends its report with a count of what failed.
        const bool checker = std::find(c.args.begin(), c.args.end(), "--check-scenes") != c.args.end();
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), checker ? 2 : 1) << r.err;
    } else {
        EXPECT_EQ(r.err, "");
    }
    if (c.signal) { // ended as a quit: the trace says so last, the dump is written
        const std::vector<TraceLine> trace = readTrace(dir / "t.txt");
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(trace.back().event, "quit");
        EXPECT_NE(readFile(dir / "d.json").find("\"scene\""), std::string::npos);
    }
    if (c.status != 0) { // refused before play: nothing written over
        EXPECT_FALSE(std::filesystem::exists(dir / "p.txt"));
        EXPECT_FALSE(std::filesystem::exists(dir / "d.json"));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Faults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return caseName(info.param.what); });

} // namespace
} // namespace sq::test
