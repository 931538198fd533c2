// The loading screen as its scene file lays it out: the caption, the banner on every visit, the
// interstitial at 0.4 of the bar on every second request, the bar held by a paused clock, and the
// requested scene at the end with the input lock cleared.
#include "front_end_fixture.h"

namespace sq::test {
namespace {

class LoadingScreenTest : public FrontEndTest {
  protected:
    struct Visit {
        bool adCaption = false, plainCaption = false;
        int banners = 0, interstitials = 0;
        double adAfter = -1; // seconds from the screen's start to the interstitial's show
        int arrivedAt = -1;  // the scene that replaced the loading screen
    };

    // One whole trip through the loading screen to the level choice.
    Visit trip() {
        const std::size_t from = mark();
        request(1);
        EXPECT_EQ(world.scene().name, "Loading");
        Visit v;
        v.adCaption = at("Canvas/LoadingAdText").activeSelf();
        v.plainCaption = at("Canvas/LoadingText").activeSelf();
        frames(5 * 60 + 2);
        v.banners = count("ads banner show", from);
        v.interstitials = count("ads interstitial show", from);
        if (v.interstitials > 0)
            v.adAfter = timeOf("ads interstitial show", from) - timeOf("scene 10 Loading", from);
        v.arrivedAt = world.scene().index;
        return v;
    }
    // The child closes a shown interstitial; the next one loads and is ready.
    void closeShownAd() {
        const std::size_t shown = scripted().presented.size();
        if (shown == 0) return;
        scripted().raise(AdEventKind::Closed, scripted().presented.back());
        frames(1);
        scripted().answer(AdFormat::Interstitial, true);
        frames(1);
    }
};

TEST_F(LoadingScreenTest, FourTripsAskForAnInterstitialOnTheSecondAndFourthOnly) {
    openMenuWithAdsReady();
    for (int n = 1; n <= 4; ++n) {
        GameManager::Instance().ForUI = true; // as the caller that asked for the change left it
        const Visit v = trip();
        const bool marked = n % 2 == 0;
        EXPECT_EQ(v.interstitials, marked ? 1 : 0) << "trip " << n;
        EXPECT_EQ(v.adCaption, marked) << "trip " << n;
        EXPECT_EQ(v.plainCaption, !marked) << "trip " << n;
        EXPECT_GE(v.banners, 1) << "trip " << n;
        if (marked) {
            EXPECT_NEAR(v.adAfter, 2.0, 0.03) << "trip " << n << ": at 0.4 of the bar";
        }
        EXPECT_EQ(v.arrivedAt, 1) << "trip " << n;
        EXPECT_FALSE(GameManager::Instance().ForUI) << "trip " << n;
        closeShownAd();
    }
    EXPECT_EQ(scripted().presented.size(), 2u);
    for (const std::string& line : traced())
        EXPECT_EQ(line.find("(missing object)"), std::string::npos) << "a source of a scene gone: " << line;
}

TEST_F(LoadingScreenTest, OfflineAMarkedVisitShowsThePlainCaptionAndStillAsksAtFourTenths) {
    openMenuWithAdsReady();
    platform.network = Network::Offline;
    trip();
    const Visit v = trip();
    EXPECT_TRUE(v.plainCaption);
    EXPECT_FALSE(v.adCaption);
    EXPECT_EQ(v.interstitials, 1) << "the ad service decides, not the caption";
    EXPECT_NEAR(v.adAfter, 2.0, 0.03);
}

struct BarCase {
    const char* name;
    float startFill;
    int adStepFrame; // the frame whose update asks for the interstitial (1 = the first)
    friend void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }
};

class LoadingBarTest : public LoadingScreenTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(LoadingBarTest, TheAdStepComesWhenTheBarPassesFourTenths) {
    openMenuWithAdsReady();
    Loading::LoadingAd = true;
    Loading::SceneToLoad = 1;
    open("Loading");
    at("Canvas/BarFrame/BarFill").sprite->fill = GetParam().startFill;
    for (int frame = 1; frame <= GetParam().adStepFrame; ++frame) {
        EXPECT_EQ(count("ads interstitial show"), 0) << "before frame " << frame;
        frames(1);
    }
    EXPECT_EQ(count("ads interstitial show"), 1);
    frames(60);
    EXPECT_EQ(count("ads interstitial show"), 1) << "once a visit";
}

INSTANTIATE_TEST_SUITE_P(Fill, LoadingBarTest,
                         ::testing::Values(BarCase{"exactly_four_tenths", 0.4f, 1},
                                           BarCase{"nearly_full", 0.95f, 1},
                                           BarCase{"just_below", 0.385f, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingScreenTest, APausedClockHoldsTheBarAndThePicture) {
    open("Loading");
    frames(30);
    const float fill = at("Canvas/BarFrame/BarFill").sprite->fill;
    const Vec3 picture = at("Traveller").position();
    EXPECT_NEAR(fill, 0.1f, 0.01f);
    world.setTimeScale(0);
    frames(10 * 60);
    EXPECT_FLOAT_EQ(at("Canvas/BarFrame/BarFill").sprite->fill, fill);
    EXPECT_FLOAT_EQ(at("Traveller").position().x, picture.x);
    EXPECT_EQ(world.scene().name, "Loading");
    world.setTimeScale(1);
    frames(268);
    EXPECT_EQ(world.scene().name, "Loading");
    EXPECT_NEAR(at("Traveller").position().x, -1.64f, 0.01f) << "arrived as the bar fills";
    frames(4);
    EXPECT_EQ(world.scene().index, 0) << "then the requested scene (0, never asked for)";
}

} // namespace
} // namespace sq::test

namespace sq::test {
namespace {

class HouseLoadingTest : public FrontEndTest {
  protected:
    HouseLoadingTest() : FrontEndTest(std::make_unique<HouseAds>(HouseAdsMode::House, gameArt())) {}
};

TEST_F(HouseLoadingTest, TheInterstitialOfTheSecondVisitHoldsTheLevelChoiceUntilItsCloseButton) {
    answerGrownUpsQuestions(prefs);
    prefs.setInt("IsFirstTime", 1);
    prefs.setInt("Music", 1);
    open("MainMenu");
    runFor(0.5); // the house ads are ready
    request(1);
    runFor(5.1);
    EXPECT_EQ(world.findByName("HouseInterstitial"), nullptr) << "none on the first visit";
    request(1);
    runFor(2.05);
    ASSERT_NE(world.findByName("HouseInterstitial"), nullptr) << "shown at 0.4 of the bar";
    runFor(3.05);
    ASSERT_EQ(world.scene().index, 1);
    ASSERT_NE(world.findByName("HouseInterstitial"), nullptr) << "still up over the level choice";

    const std::size_t from = mark();
    for (const char* below : {"Back", "Levels/Bathroom", "HouseInterstitial"}) { // the card is no way out
        tap(below);
        EXPECT_NE(world.findByName("HouseInterstitial"), nullptr) << below;
    }
    runFor(0.5);
    EXPECT_EQ(count("sound effect button_click", from), 0);
    EXPECT_EQ(world.scene().index, 1);
    EXPECT_NE(world.findByName("HouseInterstitial"), nullptr);

    tap("HouseInterstitial/AdClose");
    frames(1);
    EXPECT_EQ(world.findByName("HouseInterstitial"), nullptr);
    tap("SettingPopup/SettingButton");
    EXPECT_TRUE(at("SettingPopup/SettingPanel").activeSelf()) << "the level choice is the child's again";
}

} // namespace
} // namespace sq::test
