// e2e_menu_test.cpp: the real binary on the main menu, headless: the first run on a fresh store,
// play leading to the loading screen a second after the tap, the back key's exit popup, a damaged
// store, and the picture of the menu. Apart from the first run, the store starts as a grown-up
// leaves it after the first launch: privacy policy accepted and the ads question answered, so the
// menu itself is what the child sees.
#include "engine/prefs.h"
#include "run_binary.h"

#include <set>
#include <sstream>

namespace sq::test {
namespace {

struct MenuRun {
    int status = -1;
    std::string err;
    std::vector<std::pair<double, std::string>> trace; // time, event
    // The time of the first `event` after `after`, or -1.
    [[nodiscard]] double at(const std::string& event, double after = -1) const {
        for (const auto& [t, e] : trace)
            if (e == event && t > after) return t;
        return -1;
    }
    [[nodiscard]] int count(const std::string& event) const {
        int n = 0;
        for (const auto& line : trace)
            n += line.second == event;
        return n;
    }
};

constexpr const char* kGrownUpsAnswered = "# squeaky prefs 1\nConsentSet=1\nPolicyOff=100\n";

enum class Store { Answered, AsItIs };

// One headless run on the menu with `script` as its input; smaller window unless a picture is wanted.
// The store is made as a grown-up leaves it after the first launch, or left as the test made it.
MenuRun play(const TempDir& dir, const std::string& script, Store store = Store::Answered,
             bool fullSize = false, const std::vector<std::string>& more = {}) {
    writeFile(dir / "input.txt", script);
    if (store == Store::Answered) writeFile(dir / "prefs.txt", kGrownUpsAnswered);
    std::vector<std::string> args{"--headless", "--input", "input.txt", "--trace",
                                  "trace.txt",  "--prefs", "prefs.txt", "--offline"};
    if (!fullSize) args.insert(args.end(), {"--window", "640x360"}); // same world, fewer pixels to draw
    args.insert(args.end(), more.begin(), more.end());
    const RunResult r = runSqueaky(args, dir.path());
    MenuRun run{r.status, r.err, {}};
    std::istringstream in(readFile(dir / "trace.txt"));
    for (std::string line; std::getline(in, line);) {
        const auto space = line.find(' ');
        run.trace.emplace_back(std::stod(line.substr(0, space)), line.substr(space + 1));
    }
    return run;
}

TEST(MenuEndToEnd, AFreshStoreIsAFirstRunAndTheNextLaunchIsNot) {
    TempDir dir;
    const auto once = [&] {
        const RunResult r = runSqueaky(
            {"--headless", "--frames", "2", "--trace", "trace.txt", "--prefs", "prefs.txt", "--offline"},
            dir.path());
        EXPECT_EQ(r.status, 0) << r.err;
        return readFile(dir / "trace.txt");
    };
    const std::string first = once();
    EXPECT_NE(first.find(" log 0\n"), std::string::npos) << first;
    EXPECT_NE(first.find(" prefs IsFirst 1\n"), std::string::npos) << first;
    EXPECT_NE(first.find(" prefs Level1 1\n"), std::string::npos) << first;
    EXPECT_NE(first.find(" log setting\n"), std::string::npos) << first;
    const std::string second = once();
    EXPECT_NE(second.find(" log 1\n"), std::string::npos) << second;
    EXPECT_EQ(second.find("IsFirst"), std::string::npos) << second;
    EXPECT_EQ(second.find("setting"), std::string::npos) << second;
}

TEST(MenuEndToEnd, PlayAsksForTheLoadingScreenOneSecondAfterTheTap) {
    TempDir dir;
    const MenuRun run = play(dir, "1.2 tap @PlayBtn\n"
                                  "1.4 tap @PlayBtn\n" // a second tap during the wait
                                  "1.6 key back\n"     // and the back key: both held off by the lock
                                  "3.0 quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const double letsPlay = run.at("sound effect lets_play");
    ASSERT_GE(letsPlay, 1.2);
    EXPECT_EQ(run.count("sound effect lets_play"), 1);
    EXPECT_EQ(run.count("sound effect button_click"), 0) << "the back key did nothing while leaving";
    const double loading = run.at("scene 10 Loading");
    ASSERT_GT(loading, 0) << "no scene change";
    EXPECT_NEAR(loading - letsPlay, 1.0, 1.0 / 60 + 1e-3) << "the wait counts the tap's own frame";
    EXPECT_EQ(run.count("scene 10 Loading"), 1);
}

TEST(MenuEndToEnd, TheFirstLaunchAsksTheGrownUpsThenPlays) {
    TempDir dir;
    const MenuRun run = play(dir,
                             "1.2 key back\n" // held by the privacy-policy gate
                             "1.3 tap @PolicyGate/PolicyAcceptBtn\n"
                             "1.4 grown-up\n"
                             "1.6 tap @ConsentAndPrivacy/ConsentPanel/AcceptBtn\n"
                             "1.7 grown-up\n"
                             "2.0 tap @PlayBtn\n"
                             "3.4 quit\n",
                             Store::AsItIs); // none: a first launch
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_GE(run.at("log setting"), 0);
    EXPECT_EQ(run.count("sound effect button_click"), 2 * 3) << "only the keys of two checks: no exit popup";
    EXPECT_GT(run.at("prefs PolicyOff 100"), 1.3);
    EXPECT_GT(run.at("prefs ConsentSet 1"), 1.6);
    const double letsPlay = run.at("sound effect lets_play");
    EXPECT_GT(letsPlay, 2.0);
    EXPECT_NEAR(run.at("scene 10 Loading") - letsPlay, 1.0, 1.0 / 60 + 1e-3);
}

TEST(MenuEndToEnd, BackKeyThenNoGivesTheMenuBackThenYesQuits) {
    TempDir dir;
    const MenuRun run = play(dir, "1.2 key back\n"
                                  "1.5 tap @PlayBtn\n" // under the exit popup: nothing
                                  "1.8 tap @NoBtn\n"
                                  "2.1 tap @PolicyBtn\n" // the menu answers again
                                  "2.4 tap @PolicyOkBtn\n"
                                  "2.7 key back\n"
                                  "3.0 tap @YesBtn\n"
                                  "9.0 tap @PlayBtn\n"); // never reached: the game has quit
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.count("sound effect lets_play"), 0);
    EXPECT_EQ(run.count("sound effect button_click"), 6) << "back, no, privacy, ok, back, yes";
    const double quit = run.at("quit");
    EXPECT_GE(quit, 3.0);
    EXPECT_LT(quit, 3.1);
}

// Classroom mode, from --kiosk for one run or from the stored setting at every start: the back key
// and the window's close button do nothing without the grown-ups' check.
TEST(MenuEndToEnd, ClassroomModeKeepsTheChildInUntilAGrownUpAnswersTheCheck) {
    const std::string script = "1.2 key back\n"
                               "1.5 close\n"
                               "1.8 tap @QuitGame\n" // a child's tap: only the question
                               "2.0 tap @GrownUpsCheck/Panel/Cancel\n"
                               "2.2 press @QuitGame\n" // a long hold: the same
                               "4.6 release\n"
                               "4.8 grown-up\n"
                               "9.0 quit\n";
    for (const bool fromTheCommandLine : {true, false}) {
        SCOPED_TRACE(fromTheCommandLine ? "--kiosk" : "stored");
        TempDir dir;
        if (!fromTheCommandLine) writeFile(dir / "prefs.txt", std::string(kGrownUpsAnswered) + "classroom.on=1\n");
        const MenuRun run = play(dir, script, fromTheCommandLine ? Store::Answered : Store::AsItIs, false,
                                 fromTheCommandLine ? std::vector<std::string>{"--kiosk"} : std::vector<std::string>{});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.at("kiosk on"), 0);
        EXPECT_GE(run.at("kiosk close-asked"), 1.5);
        EXPECT_EQ(run.count("gate cancel"), 1);
        EXPECT_EQ(run.count("gate pass"), 1);
        EXPECT_EQ(run.count("sound effect button_click"), 1 + 3) << "the cross and three keys: no exit popup";
        const double quit = run.at("quit");
        EXPECT_GE(quit, 4.8);
        EXPECT_LT(quit, 4.9);
        if (fromTheCommandLine) {
            EXPECT_EQ(readFile(dir / "prefs.txt").find("classroom"), std::string::npos) << "--kiosk stores nothing";
        }
    }
}

TEST(MenuEndToEnd, ADamagedStoreKeepsTheGrownUpsAnswersAndSaysWhatItLeftOut) {
    TempDir dir;
    // Edited on another machine: CRLF ends, no last newline, and one number far too big.
    const std::string damaged = "# squeaky prefs 1\r\nConsentSet=0\r\nIsFirst=99999999999\r\nPolicyOff=100";
    writeFile(dir / "prefs.txt", damaged);
    const MenuRun run = play(dir, "0.5 quit\n", Store::AsItIs);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("line 3: the value is not a whole number"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("damaged"), std::string::npos) << run.err;
    EXPECT_GE(run.at("log 0"), 0) << "the lost first-run marker reads as a first run";
    EXPECT_GE(run.at("log setting"), 0);
    EXPECT_EQ(readFile(dir / "prefs.txt.damaged"), damaged);
    const auto stored = Prefs::decode(readFile(dir / "prefs.txt"));
    EXPECT_TRUE(stored.whole());
    EXPECT_EQ(stored.values.at("ConsentSet"), 0) << "the Decline is still the answer";
    EXPECT_EQ(stored.values.at("PolicyOff"), 100);
}

TEST(MenuEndToEnd, TheMenuPictureIsARealPicture) {
    TempDir dir;
    const MenuRun run = play(dir, "2.0 screenshot menu.png\n2.1 quit\n", Store::Answered, true);
    ASSERT_EQ(run.status, 0) << run.err;
    const Picture img = loadPicture(dir / "menu.png");
    ASSERT_TRUE(img) << IMG_GetError();
    ASSERT_EQ(img->w, 1280);
    ASSERT_EQ(img->h, 720);

    std::set<int> colours;
    for (int y = 0; y < img->h; y += 4)
        for (int x = 0; x < img->w; x += 4) {
            const Rgb c = pixelAt(*img, x, y);
            colours.insert(c.r << 16 | c.g << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 200u) << "a blank or flat screen";

    // At 72 px a unit: the sky beside the sun (clear of the ad banner's strip), the play button's
    // green beside its triangle, the grass.
    const Rgb sky = pixelAt(*img, 200, 230);
    EXPECT_TRUE(sky.b > sky.r + 40 && sky.b > 180) << sky;
    const Rgb button = pixelAt(*img, 640 - 27 - 52, 360 + 174);
    EXPECT_TRUE(near(button, 0x7BC96F, 30)) << button;
    const Rgb grass = pixelAt(*img, 420, 690);
    EXPECT_TRUE(grass.g > grass.r + 30 && grass.g > grass.b + 30) << grass;
}

} // namespace
} // namespace sq::test
