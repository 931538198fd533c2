// e2e_errors_test.cpp: what the binary says and does for a bad command line, a bad input script
// and a bad scene: one line naming the problem, exit status 2, and no output files left behind.
#include "run_binary.h"

namespace sq::test {
namespace {

struct BadRun {
    const char* what;
    std::vector<std::string> args;
    const char* script;  // written to s.txt when set
    const char* message; // expected in the one line on stderr
    friend void PrintTo(const BadRun& r, std::ostream* os) { *os << r.what; }
};

const BadRun kBadRuns[] = {
    {"unknown option", {"--sceen", "Demo"}, nullptr, "unknown option '--sceen'"},
    {"stray word", {"Demo"}, nullptr, "unexpected argument 'Demo'"},
    {"value missing", {"--scene"}, nullptr, "--scene needs a value"},
    {"frames not a number", {"--frames", "ten"}, nullptr, "--frames takes a whole number, not 'ten'"},
    {"seconds and frames",
     {"--seconds", "1", "--frames", "3"},
     nullptr,
     "use --seconds or --frames, not both"},
    {"two network choices",
     {"--online", "--offline"},
     nullptr,
     "use one of --online, --offline and --online-after"},
    {"ads mode", {"--ads", "maybe"}, nullptr, "--ads takes house, none or fail, not 'maybe'"},
    {"window size", {"--window", "big"}, nullptr, "--window takes WIDTHxHEIGHT"},
    {"fixed dt too long", {"--fixed-dt", "2"}, nullptr, "--fixed-dt takes seconds from 0.001 to 0.25"},
    {"seed", {"--seed", "-1"}, nullptr, "--seed takes a whole number"},
    {"no such scene", {"--scene", "Attic"}, nullptr, "no scene 'Attic'"},
    {"no such input file", {"--input", "missing.txt"}, nullptr, "cannot read missing.txt"},
    {"input is a folder", {"--input", "."}, nullptr, ". is a folder, not a file"},
    {"empty prefs name", {"--prefs", ""}, nullptr, "--prefs needs a file name"},
    {"dump into a missing folder", {"--dump", "nowhere/d.json"}, nullptr, "no folder 'nowhere'"},
    {"noise out of range", {"--autoplay", "--noise", "1.5"}, nullptr, "--noise takes a number from 0 to 1"},
    {"noise without the player", {"--noise", "0.5"}, nullptr, "--noise is how the built-in player plays"},
    {"recording into a missing folder", {"--record", "nowhere/r.txt"}, nullptr, "no folder 'nowhere'"},
    {"unknown action", {}, "0 tapp @Box\n", "s.txt:1: unknown action 'tapp' (did you mean tap?)"},
    {"time missing",
     {},
     "# warm up\n\ntap @Box\n",
     "s.txt:3: a line starts with its time in seconds, not 'tap'"},
    {"time going back",
     {},
     "1 tap @Box\n0.5 tap @Zone\n",
     "s.txt:2: time 0.5 comes before the line above it"},
    {"drag without duration",
     {},
     "0 drag @Box @Zone\n",
     "s.txt:1: the duration is missing (drag FROM TO DURATION)"},
    {"bad target", {}, "0 press 1 x\n", "s.txt:1: a target is X Y in world units"},
    {"unknown key", {}, "0 key home\n", "s.txt:1: the only key is back"},
    {"extra words", {}, "0 quit now\n", "s.txt:1: unexpected 'now' (quit)"},
    {"unclosed quote", {}, "0 tap @\"Main Camera\n", "s.txt:1: unclosed quote"},
    {"screenshot into a missing folder", {}, "0 screenshot gone/x.png\n", "s.txt:1: no folder 'gone'"},
    // Found only when the action comes due: the run stops there.
    {"missing target", {}, "0.2 tap @Box\n0.5 drag @Box @Sofa 1\n", "s.txt:2: no active object 'Sofa'"},
    {"release without press", {}, "0.1 release\n", "s.txt:1: release without a press"},
    // A button of the closed settings panel is there but cannot be touched.
    {"target not active",
     {"--scene", "Bathroom"},
     "0.5 tap @SettingPopup/SettingPanel/Close\n",
     "s.txt:1: no active object 'SettingPopup/SettingPanel/Close'"},
    {"overlapping gestures",
     {},
     "0 drag @Box @Zone 1\n0.5 tap @Zone\n",
     "s.txt:2: tap starts while the drag of line 1"},
};

class BadRuns : public ::testing::TestWithParam<BadRun> {};

TEST_P(BadRuns, ExitTwoWithOneLineNamingTheProblem) {
    const BadRun& c = GetParam();
    TempDir dir;
    std::vector<std::string> args = {"--headless", "--scene", "Demo",   "--frames",     "90",   "--prefs",
                                     "prefs.txt",  "--dump",  "d.json", "--screenshot", "p.png"};
    if (c.script) {
        writeFile(dir / "s.txt", c.script);
        args.insert(args.end(), {"--input", "s.txt"});
    }
    args.insert(args.end(), c.args.begin(), c.args.end()); // last: a repeated option's last value wins
    const RunResult r = runSqueaky(args, dir.path());
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << "stderr: " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.rfind("squeaky: ", 0), 0u) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "d.json")) << "nothing half-written";
    EXPECT_FALSE(std::filesystem::exists(dir / "p.png"));
}

INSTANTIATE_TEST_SUITE_P(Table, BadRuns, ::testing::ValuesIn(kBadRuns),
                         [](const auto& info) { return caseName(info.param.what); });

TEST(CommandLine, HelpAndVersionExitZero) {
    TempDir dir;
    const RunResult help = runSqueaky({"--help"}, dir.path());
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--check-scenes"), std::string::npos);
    const RunResult version = runSqueaky({"--version"}, dir.path());
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("squeaky ", 0), 0u) << version.out;
}

} // namespace
} // namespace sq::test
