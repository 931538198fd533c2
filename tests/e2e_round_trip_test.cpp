// e2e_round_trip_test.cpp: the real binary between the menu and the levels, headless: the built-in
// player from the menu through the bathroom and then the kitchen back to the level choice, with
// the ads of the loading visits; a second launch on the same store; offline, with no interstitial to hold it,
// the player going on from level to level; the train from its start back to the level choice;
// the pictures of the loading screen, the level choice and its open settings panel. The store
// starts as a grown-up leaves it after the first launch (policy accepted, ads question answered):
// the player does not answer for them.
#include "run_binary.h"

#include <sstream>

namespace sq::test {
namespace {

constexpr const char* kGrownUpsAnswered = "# squeaky prefs 1\nConsentSet=1\nPolicyOff=100\n";

using Line = TraceLine;

std::vector<Line> traceOf(const std::filesystem::path& file) {
    return readTrace(file);
}

// Each scene's stay in a trace: from the moment it was loaded (its own start comes just before its
// scene line, in the same frame) until the next scene was.
struct Visit {
    std::string scene;
    std::vector<std::string> events;
    [[nodiscard]] int count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
};

std::vector<Visit> visitsOf(const std::vector<Line>& lines) {
    std::vector<std::pair<double, std::string>> starts;
    for (const Line& l : lines)
        if (l.event.rfind("scene ", 0) == 0) starts.emplace_back(l.time, l.event.substr(6));
    std::vector<Visit> out;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const double from = starts[i].first, to = i + 1 < starts.size() ? starts[i + 1].first : 1e9;
        Visit v{starts[i].second, {}};
        for (const Line& l : lines)
            if (l.time >= from && l.time < to) v.events.push_back(l.event);
        out.push_back(std::move(v));
    }
    return out;
}

std::vector<std::string> storeWrites(const std::vector<Line>& lines) {
    std::vector<std::string> out;
    for (const Line& l : lines)
        if (l.event.rfind("prefs ", 0) == 0) out.push_back(l.event.substr(6, l.event.find(' ', 6) - 6));
    return out;
}

class RoundTripRun : public ::testing::Test {
  protected:
    // The launches run once for the suite; the tests read what they left behind. The first two are
    // long enough for the player to play the bathroom and then the kitchen.
    static void SetUpTestSuite() {
        dir = std::make_unique<TempDir>();
        writeFile(*dir / "prefs.txt", kGrownUpsAnswered);
        const auto launch = [](const std::string& name) {
            return runSqueaky({"--headless", "--autoplay", "--online", "--window", "640x360", "--prefs",
                               "prefs.txt", "--trace", name + ".trace", "--seconds", "230", "--dump",
                               name + ".json"},
                              dir->path());
        };
        first = launch("first");
        second = launch("second");
        // The train's own round trip, from its start, on the same store.
        train = runSqueaky({"--headless", "--autoplay", "--online", "--window", "640x360", "--prefs",
                            "prefs.txt", "--scene", "Train", "--trace", "train.trace", "--seconds", "60"},
                           dir->path());
    }
    static void TearDownTestSuite() { dir.reset(); }
    static inline std::unique_ptr<TempDir> dir;
    static inline RunResult first, second, train;
};

// The menu, the loading screen, the level choice, the bathroom, back through the loading screen
// (the interstitial, which the player closes) to the level choice, on into the kitchen, the level
// not played yet, and back again.
TEST_F(RoundTripRun, TheMenuTheLevelChoiceTheBathroomTheKitchenAndBack) {
    ASSERT_EQ(first.status, 0) << first.err;
    const std::vector<Visit> visits = visitsOf(traceOf(*dir / "first.trace"));
    std::vector<std::string> scenes;
    for (const Visit& v : visits)
        scenes.push_back(v.scene);
    const std::vector<std::string> roundTrip{"0 MainMenu", "10 Loading", "1 Selection",
                                             "3 Bathroom", "10 Loading", "2 SelectionAfterLevel",
                                             "4 Kitchen",  "10 Loading", "2 SelectionAfterLevel"};
    ASSERT_GE(scenes.size(), roundTrip.size());
    ASSERT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + 9), roundTrip);
    for (const std::size_t loading : {1, 4, 7})
        EXPECT_GE(visits[loading].count("ads banner show"), 1) << "the banner on loading visit " << loading;
    EXPECT_EQ(visits[1].count("ads interstitial show"), 0);
    EXPECT_EQ(visits[4].count("ads interstitial show"), 1) << "the interstitial on the second visit";
    EXPECT_EQ(visits[7].count("ads interstitial show"), 0) << "and not on the third";
    EXPECT_EQ(visits[3].count("level next-arrow"), 1) << "the whole bathroom";
    EXPECT_EQ(visits[6].count("level next-arrow"), 1) << "the whole kitchen";
    EXPECT_EQ(visits[6].count("level bake DoughCoocking"), 1);
    // The player closes the interstitial, as a child would: the level choice arrives with nothing
    // over it, and the player goes on into a level again.
    EXPECT_EQ(visits[4].count("ads interstitial closed"), 1);
    EXPECT_EQ(visits[5].count("ads interstitial show"), 0);
    if (scenes.size() > roundTrip.size()) {
        EXPECT_EQ(scenes[9], "5 Train") << "on into the next level not played yet";
    }
    EXPECT_EQ(readFile(*dir / "first.json").find(R"("path": "HouseInterstitial")"), std::string::npos)
        << "no ad left open";
}

TEST_F(RoundTripRun, TheFirstLaunchMarksTheStoreAndTheSecondOnlyReadsIt) {
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    const auto firstWrites = storeWrites(traceOf(*dir / "first.trace"));
    for (const char* key :
         {"IsFirst", "Level1", "Music", "Volume", "Vibration", "IsFirstTime", "rate.firstDay"})
        EXPECT_EQ(std::count(firstWrites.begin(), firstWrites.end(), key), 1) << key;
    const auto secondTrace = traceOf(*dir / "second.trace");
    const std::vector<Visit> secondVisits = visitsOf(secondTrace);
    const auto choices = std::count_if(secondVisits.begin(), secondVisits.end(), [](const Visit& v) {
        return v.scene == "1 Selection" || v.scene == "2 SelectionAfterLevel";
    });
    EXPECT_GE(choices, 3);
    EXPECT_EQ(storeWrites(secondTrace),
              std::vector<std::string>(static_cast<std::size_t>(choices), "rate.events"))
        << "the same round trip again: each visit of the level choice counted, nothing else";
    EXPECT_GE(secondVisits.size(), 6u);
}

// Offline no interstitial holds the level choice: back there, the player takes the next level.
TEST(RoundTripTour, OfflineThePlayerGoesOnFromLevelToLevel) {
    TempDir dir;
    writeFile(dir / "prefs.txt", kGrownUpsAnswered);
    const RunResult r = runSqueaky({"--headless", "--autoplay", "--offline", "--window", "640x360", "--prefs",
                                    "prefs.txt", "--trace", "tour.trace", "--seconds", "320"},
                                   dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Visit> visits = visitsOf(traceOf(dir / "tour.trace"));
    const std::vector<std::string> expected = {"0 MainMenu", "10 Loading", "1 Selection",
                                               "3 Bathroom", "10 Loading", "2 SelectionAfterLevel",
                                               "4 Kitchen",  "10 Loading", "2 SelectionAfterLevel",
                                               "5 Train",    "10 Loading", "2 SelectionAfterLevel",
                                               "6 DressUp",  "10 Loading", "2 SelectionAfterLevel"};
    ASSERT_GE(visits.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(visits[i].scene, expected[i]) << i;
        if (visits[i].scene == "3 Bathroom" || visits[i].scene == "4 Kitchen" ||
            visits[i].scene == "5 Train" || visits[i].scene == "6 DressUp") {
            EXPECT_EQ(visits[i].count("level next-arrow"), 1) << visits[i].scene << " played to its arrow";
        }
    }
}

TEST_F(RoundTripRun, TheTrainFromItsStartThroughTheLoadingScreenBackToTheLevelChoice) {
    ASSERT_EQ(train.status, 0) << train.err;
    // The story ends at the level choice, where the player goes on into a card it has not taken yet.
    auto lines = traceOf(*dir / "train.trace");
    const auto choice = std::find_if(lines.begin(), lines.end(),
                                     [](const Line& l) { return l.event.rfind("scene 2 ", 0) == 0; });
    ASSERT_NE(choice, lines.end());
    lines.erase(std::find_if(choice, lines.end(), [&](const Line& l) { return l.time > choice->time; }),
                lines.end());
    const std::vector<Visit> visits = visitsOf(lines);
    std::vector<std::string> scenes;
    for (const Visit& v : visits)
        scenes.push_back(v.scene);
    ASSERT_EQ(scenes, (std::vector<std::string>{"5 Train", "10 Loading", "2 SelectionAfterLevel"}));
    EXPECT_EQ(visits[0].count("level next-arrow"), 1) << "the whole train";
    EXPECT_TRUE(std::any_of(visits[1].events.begin(), visits[1].events.end(), [](const std::string& e) {
        return e.rfind("ads banner load ", 0) == 0;
    })) << "the loading screen asks for its banner";
    EXPECT_EQ(visits[1].count("ads interstitial show"), 0) << "the first request of this launch";
    EXPECT_EQ(storeWrites(lines), (std::vector<std::string>{"sticker.Train", "rate.events"}))
        << "the finished train's sticker, then the visit of the level choice";
}

struct Rect {
    int x0, y0, x1, y1;
};

// Pixels of `rect` within `tolerance` of the colour #RRGGBB.
int pixelsNear(const SDL_Surface& s, Rect rect, unsigned hex, int tolerance = 12) {
    int n = 0;
    for (int y = rect.y0; y < rect.y1; ++y)
        for (int x = rect.x0; x < rect.x1; ++x)
            n += near(pixelAt(s, x, y), hex, tolerance) ? 1 : 0;
    return n;
}

TEST(RoundTripPictures, LoadingScreenLevelChoiceAndTheOpenSettingsPanel) {
    TempDir dir;
    writeFile(dir / "prefs.txt", kGrownUpsAnswered);
    writeFile(dir / "input.txt", "1.2 tap @PlayBtn\n"
                                 "3.5 screenshot loading.png\n" // 1.3 s into the loading screen
                                 "7.5 screenshot selection.png\n"
                                 "7.6 tap @SettingButton\n"
                                 "7.9 screenshot settings.png\n"
                                 "8.0 quit\n");
    const RunResult r = runSqueaky({"--headless", "--input", "input.txt", "--prefs", "prefs.txt", "--online",
                                    "--window", "1280x720", "--trace", "trace.txt"},
                                   dir.path());
    ASSERT_EQ(r.status, 0) << r.err;

    const Picture loading = loadPicture(dir / "loading.png");
    ASSERT_TRUE(loading) << IMG_GetError();
    EXPECT_TRUE(near(pixelAt(*loading, 640, 150), 0xA5DAF1, 20)) << pixelAt(*loading, 640, 150); // sky
    EXPECT_GT(pixelsNear(*loading, {560, 460, 720, 500}, 0x4A3B52, 40), 100) << "the caption";
    EXPECT_GT(pixelsNear(*loading, {365, 530, 480, 560}, 0x94D689, 30), 500)
        << "the bar has filled a quarter";
    EXPECT_GT(pixelsNear(*loading, {700, 530, 900, 560}, 0xFFF4E0), 3000) << "and the rest is empty";
    EXPECT_GT(pixelsNear(*loading, {0, 250, 400, 400}, 0xFF8A65, 20), 2000) << "the engine on its way";

    const Picture selection = loadPicture(dir / "selection.png");
    ASSERT_TRUE(selection) << IMG_GetError();
    const Rect kitchenCard{430, 300, 540, 420};
    EXPECT_LT(pixelsNear(*selection, kitchenCard, 0xFFD166), 500) << "no padlock on the kitchen";
    EXPECT_TRUE(near(pixelAt(*selection, 100, 520), 0xA8E6CF)) << pixelAt(*selection, 100, 520); // wall

    // The panel lies over the cards, the room dimmed behind it.
    const Picture settings = loadPicture(dir / "settings.png");
    ASSERT_TRUE(settings) << IMG_GetError();
    EXPECT_GT(pixelsNear(*settings, kitchenCard, 0x4FA3E0), 2000) << "the sound toggle";
    const Rgb wall = pixelAt(*settings, 100, 520);
    EXPECT_TRUE(wall.r < 150 && wall.g < 180 && wall.b < 170) << wall;
}

} // namespace
} // namespace sq::test
