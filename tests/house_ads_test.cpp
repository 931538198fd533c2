// The house provider behind the ad service: its three modes and their timing, the banner strip,
// and the full-screen cards that hold the screen until their own close button is pressed.
#include "ads_fixture.h"
#include "temp_dir.h"

#include <cstdlib>

namespace sq::test {
namespace {

// Seconds of the first trace line that reads `what` exactly, or -1.
double timeOf(const std::vector<std::string>& trace, const std::string& what) {
    for (const std::string& l : trace) {
        const auto space = l.find(' ');
        if (l.compare(space + 1, std::string::npos, what) == 0) return std::strtod(l.c_str(), nullptr);
    }
    return -1;
}

class HouseAdsTest : public AdsTest {
  protected:
    explicit HouseAdsTest(HouseAdsMode mode = HouseAdsMode::House, std::filesystem::path art = gameArt())
        : AdsTest(std::make_unique<HouseAds>(mode, std::move(art))) {}
    void tap(const GameObject& o) {
        const Vec3 p = o.position();
        pointer(PointerAction::Down, p.x, p.y);
        frames(1);
        pointer(PointerAction::Up, p.x, p.y);
        frames(1);
    }
    [[nodiscard]] double traced(const std::string& what) { return timeOf(world.trace().lines(), what); }
};

struct ModeCase {
    const char* name;
    HouseAdsMode mode;
    bool initialises;
    const char* loadOutcome; // the interstitial's event line, or nullptr for none
    friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
};

class HouseModeTest : public HouseAdsTest, public ::testing::WithParamInterface<ModeCase> {
  protected:
    HouseModeTest() : HouseAdsTest(GetParam().mode) {}
};

TEST_P(HouseModeTest, InitialisesOnTheNextFrameAndAnswersLoadsAfterAFifthOfASecond) {
    const ModeCase& c = GetParam();
    MobAdsNetwork& s = addService();
    s.InitializeAds();
    EXPECT_FALSE(s.initialized);
    const double asked = world.time().unscaledTime;
    frames(1);
    EXPECT_EQ(s.initialized, c.initialises) << "on the frame after the call";
    runFor(1);
    EXPECT_EQ(s.initialized, c.initialises);
    if (!c.loadOutcome) {
        EXPECT_EQ(traced("ads interstitial loaded"), -1);
        return;
    }
    const double loadAsked = traced("ads interstitial load unit-i0");
    const double answered = traced(std::string("ads interstitial ") + c.loadOutcome);
    EXPECT_NEAR(loadAsked, asked + 1.0 / 60, 1e-3);
    EXPECT_GE(answered, loadAsked + 0.2 - 1e-6);
    EXPECT_LT(answered, loadAsked + 0.2 + 1.0 / 60);
}

INSTANTIATE_TEST_SUITE_P(Modes, HouseModeTest,
                         ::testing::Values(ModeCase{"House", HouseAdsMode::House, true, "loaded"},
                                           ModeCase{"None", HouseAdsMode::None, false, nullptr},
                                           ModeCase{"Fail", HouseAdsMode::Fail, true,
                                                    "failed-to-load No fill."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HouseAdsTest, TheBannerIsAStripAtTheTopThatFollowsShowAndHide) {
    MobAdsNetwork& s = addService();
    s.InitializeAds();
    s.showBanner();
    runFor(0.5);
    GameObject* strip = world.findByName("HouseBanner");
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->persistent());
    EXPECT_TRUE(strip->ui.has_value());
    EXPECT_GT(strip->position().y + strip->sprite->rect.maxY, 4.9f);
    EXPECT_EQ(strip->sprite->image, "ads/house_banner.svg");
    s.HideBanner();
    frames(1);
    EXPECT_EQ(world.findByName("HouseBanner"), nullptr);
    s.showBanner();
    frames(1);
    EXPECT_NE(world.findByName("HouseBanner"), nullptr);
}

TEST_F(HouseAdsTest, AnInterstitialHoldsTheScreenThroughASceneChangeUntilAdCloseIsPressed) {
    MobAdsNetwork& s = addService();
    s.InitializeAds();
    runFor(0.5);
    s.ShowInterstitial();
    frames(1);
    GameObject* card = world.findByName("HouseInterstitial");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->ui->modal);
    EXPECT_TRUE(logged("HandleInterstitialOpened event received"));

    // The next scene arrives under the card: its button cannot be pressed through it.
    for (GameObject* r : world.roots())
        if (!r->persistent()) world.destroy(*r);
    world.flush();
    GameObject& play = world.create("PlayBtn");
    play.ui = UiElement{.size = {2, 2}};
    play.button = Button{};
    auto& pressed = world.addComponent<Recorder>(world.create("Counter"));
    world.addClickListener(play, pressed, [&] { pressed.Bump(); });
    world.beginScene(1, "Selection");
    EXPECT_EQ(world.roots().back(), card) << "still drawn above the new scene";
    tap(play);
    EXPECT_EQ(pressed.count, 0);
    EXPECT_NE(world.findByName("HouseInterstitial"), nullptr);

    tap(*world.findByName("AdClose"));
    frames(1);
    EXPECT_EQ(world.findByName("HouseInterstitial"), nullptr);
    EXPECT_TRUE(logged("HandleInterstitialClosed event received"));
    EXPECT_NE(traced("ads interstitial load unit-i1"), -1) << "the rotation moved on";
    tap(play);
    EXPECT_EQ(pressed.count, 1);
}

TEST_F(HouseAdsTest, TheRewardedCardCountsDownThenItsCloseEarnsTheReward) {
    MobAdsNetwork& s = addService();
    s.InitializeAds();
    runFor(0.5);
    int successes = 0, failures = 0;
    s.ShowRewardedAd([&] { ++successes; }, [&] { ++failures; });
    frames(1);
    GameObject* card = world.findByName("HouseRewarded");
    ASSERT_NE(card, nullptr);
    GameObject* close = card->findChild("AdClose");
    EXPECT_FALSE(close->activeSelf());
    EXPECT_EQ(card->findChild("AdCountdown")->text->text, "5");
    world.setTimeScale(0); // the countdown runs in real time
    runFor(HouseAdView::kRewardSeconds - 0.5);
    EXPECT_FALSE(close->activeSelf());
    card->get<HouseAdView>()->Close(); // not yet
    runFor(0.6);
    ASSERT_TRUE(close->activeSelf());
    tap(*close);
    frames(1);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    const double earned = traced("ads rewarded earned"), closed = traced("ads rewarded closed");
    EXPECT_NE(earned, -1);
    EXPECT_LE(earned, closed);
    const auto lines = adsLines();
    EXPECT_LT(std::find(lines.begin(), lines.end(), "rewarded earned"),
              std::find(lines.begin(), lines.end(), "rewarded closed"));
    EXPECT_EQ(world.findByName("HouseRewarded"), nullptr);
    EXPECT_EQ(countAds("rewarded create unit-rewarded"), 2) << "a new rewarded ad loads";
}

struct EmptyArt {
    TempDir empty;
};

class HouseArtMissingTest : protected EmptyArt, public HouseAdsTest {
  protected:
    HouseArtMissingTest() : HouseAdsTest(HouseAdsMode::House, empty.path()) {}
};

TEST_F(HouseArtMissingTest, ALoadWithoutItsArtFailsWithAMessage) {
    MobAdsNetwork& s = addService();
    s.InitializeAds();
    runFor(0.5);
    EXPECT_TRUE(logged("HandleInterstitialFailedToLoad event received with message: "
                       "No fill: house ad art ads/house_interstitial.svg is missing."));
    s.ShowInterstitial();
    frames(1);
    EXPECT_EQ(world.findByName("HouseInterstitial"), nullptr);
}

} // namespace
} // namespace sq::test
