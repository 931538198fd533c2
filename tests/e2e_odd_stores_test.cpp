// e2e_odd_stores_test.cpp: what the game keeps on disk (the preferences, their backup, the art
// store's pictures) found as something other than a file: a FIFO, a link to a device, a socket.
// The game never blocks on one, reads none, replaces none, says why, and plays on. Then the
// preferences in places that cannot be written: a folder that cannot be made, a read-only file.
#include "run_binary.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>

namespace sq::test {
namespace {

enum class Odd { Fifo, LinkToDevice, Socket };
enum class Stored { Prefs, Backup, Art };

struct OddCase {
    const char* what;
    Stored stored;
    Odd odd;
    const char* said; // in a line on stderr
    friend void PrintTo(const OddCase& c, std::ostream* os) { *os << c.what; }
};

const OddCase kOddCases[] = {
    {"prefs are a FIFO", Stored::Prefs, Odd::Fifo, "prefs.txt cannot be read (a pipe, not a file)"},
    {"prefs link to a device", Stored::Prefs, Odd::LinkToDevice,
     "prefs.txt cannot be read (a device, not a file)"},
    {"prefs are a socket", Stored::Prefs, Odd::Socket, "prefs.txt cannot be read (a socket, not a file)"},
    {"backup is a FIFO", Stored::Backup, Odd::Fifo, "the backup cannot be read either (a pipe, not a file)"},
    {"backup links to a device", Stored::Backup, Odd::LinkToDevice, "(a device, not a file)"},
    {"backup is a socket", Stored::Backup, Odd::Socket, "(a socket, not a file)"},
    {"art files are FIFOs", Stored::Art, Odd::Fifo, ".px is not a regular file, left alone"},
    {"art files link to a device", Stored::Art, Odd::LinkToDevice, ".px is not a regular file, left alone"},
    {"art files are sockets", Stored::Art, Odd::Socket, ".px is not a regular file, left alone"},
};

void makeOdd(Odd odd, const std::filesystem::path& at) {
    std::filesystem::remove(at);
    switch (odd) {
    case Odd::Fifo:
        ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0) << at;
        break;
    case Odd::LinkToDevice:
        std::filesystem::create_symlink("/dev/zero", at); // endless: read whole, it never ends
        break;
    case Odd::Socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        ASSERT_LT(at.string().size(), sizeof addr.sun_path) << at;
        std::strncpy(addr.sun_path, at.c_str(), sizeof addr.sun_path - 1);
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0) << at;
        ::close(fd);
        break;
    }
    }
}

bool isOdd(Odd odd, const std::filesystem::path& at) {
    if (odd == Odd::LinkToDevice)
        return std::filesystem::is_symlink(at) && std::filesystem::read_symlink(at) == "/dev/zero";
    struct stat st {};
    return ::lstat(at.c_str(), &st) == 0 && (odd == Odd::Fifo ? S_ISFIFO(st.st_mode) : S_ISSOCK(st.st_mode));
}

// Runs the game to its end; one that is still going after a generous while is stuck on a file,
// and is ended so the test can say so (status -1).
RunResult runGuarded(const std::vector<std::string>& args, const TempDir& dir,
                     const std::vector<std::string>& env) {
    std::vector<std::string> argv = args;
    argv.insert(argv.begin(), SQUEAKY_BINARY);
    const pid_t pid = spawnProgram(argv, dir.path(), env);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    RunResult r;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = readFile(dir / ".stderr");
    return r;
}

std::vector<std::filesystem::path> artFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().extension() == ".px") out.push_back(e.path());
    return out;
}

class OddStores : public ::testing::TestWithParam<OddCase> {};

TEST_P(OddStores, AreLeftAloneAndTheGamePlaysOn) {
    const OddCase& c = GetParam();
    TempDir dir;
    const std::vector<std::string> env = {"SQUEAKY_CACHE=" + (dir / "cache").string()};
    const std::vector<std::string> args = {"--headless", "--scene",   "MainMenu", "--frames", "5",
                                           "--prefs",    "prefs.txt", "--trace",  "t.txt"};
    std::vector<std::filesystem::path> odd;
    if (c.stored == Stored::Art) {
        ASSERT_EQ(runSqueaky(args, dir.path(), env).status, 0) << "a first run fills the art store";
        odd = artFiles(dir / "cache/pixels");
        ASSERT_FALSE(odd.empty());
    } else {
        odd = {dir / (c.stored == Stored::Prefs ? "prefs.txt" : "prefs.txt.bak")};
    }
    for (const auto& f : odd)
        makeOdd(c.odd, f);

    const RunResult r = runGuarded(args, dir, env);
    ASSERT_NE(r.status, -1) << "blocked on the odd file, or ended by a signal";
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    EXPECT_NE(readFile(dir / "t.txt").find(" scene 0 MainMenu"), std::string::npos) << "played on";
    for (const auto& f : odd)
        EXPECT_TRUE(isOdd(c.odd, f)) << f << " was replaced";
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.txt.damaged")) << "nothing was read from it";
}

INSTANTIATE_TEST_SUITE_P(Table, OddStores, ::testing::ValuesIn(kOddCases),
                         [](const auto& info) { return caseName(info.param.what); });

// Values the game cannot store stay with it for the run, and it says so once.
TEST(UnwritablePrefs, PlayWithTheValuesInMemoryAndSaySoOnce) {
    // Opens the settings panel and switches the sound off ("Music" 0).
    const std::string script = "0.05 tap @SettingButton\n0.3 tap @SettingPopup/SettingPanel/Sound\n";
    const struct {
        const char* what;
        const char* prefs;
        const char* said;
    } cases[] = {
        {"a folder that cannot be made", "blocker/prefs.txt", "cannot write blocker/prefs.txt"},
        {"a read-only file", "prefs.txt", "prefs.txt is read-only: left as it is"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeFile(dir / "blocker", "a file where the folder should be");
        const std::string stored = "# squeaky prefs 1\nIsFirstTime=1\nMusic=1\nPolicyOff=100\n";
        writeFile(dir / "prefs.txt", stored);
        std::filesystem::permissions(dir / "prefs.txt", std::filesystem::perms::owner_read);
        writeFile(dir / "s.txt", script);
        const RunResult r = runSqueaky({"--headless", "--scene", "Selection", "--prefs", c.prefs, "--input",
                                        "s.txt", "--trace", "t.txt", "--offline", "--ads", "none"},
                                       dir.path());
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_NE(readFile(dir / "t.txt").find("prefs Music 0"), std::string::npos) << "the tap was taken";
        EXPECT_EQ(readFile(dir / "prefs.txt"), stored) << "the file is as it was";
    }
}

} // namespace
} // namespace sq::test
