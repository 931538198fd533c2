// The main menu: the input lock, play, the popups, the back key, links and the start-up.
#include "menu_world.h"

#include <cmath>

namespace sq::test {
namespace {

constexpr int kOneSecond = 60; // frames at the fixture's 1/60 s

// Every menu handler that tests, sets or clears the input lock, and the ones that must leave it be.
struct LockCase {
    const char* action; // an operation by name, "start" (the menu starting) or "back" (the back key)
    bool lockBefore;
    bool policyGate; // the privacy-policy gate is showing
    bool lockAfter;
    const char* sound; // the one sound the action plays, or nullptr for silence
};

void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.action << (c.lockBefore ? " locked" : " unlocked") << (c.policyGate ? " under the gate" : "");
}

constexpr const char* kClick = "sound effect button_click";

class MenuLockTest : public MenuTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(MenuLockTest, TestsSetsOrClearsTheLockAsItShould) {
    const LockCase& c = GetParam();
    _1MainMenu& menu = buildMenu();
    GameManager& gm = GameManager::Instance();
    std::size_t mark = 0;
    if (std::string(c.action) == "start") {
        gm.ForUI = c.lockBefore;
        world.beginScene(0, "MainMenu");
    } else {
        world.beginScene(0, "MainMenu");
        gm.ForUI = c.lockBefore;
        _1MainMenu::isPolicy = c.policyGate;
        mark = traceMark();
        if (std::string(c.action) == "back")
            backKey();
        else
            ASSERT_TRUE(world.call(menu, c.action));
        if (std::string(c.action) == "forLoadingScene") frames(kOneSecond + 2);
    }
    EXPECT_EQ(gm.ForUI, c.lockAfter);

    std::vector<std::string> sounds;
    for (const std::string& line : traced(mark))
        if (line.rfind("sound ", 0) == 0) sounds.push_back(line);
    if (c.sound)
        EXPECT_EQ(sounds, std::vector<std::string>{c.sound});
    else
        EXPECT_TRUE(sounds.empty()) << sounds.front();
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuLockTest,
                         ::testing::Values(LockCase{"start", true, false, false, nullptr},
                                           LockCase{"PlayBtnPress", false, false, true,
                                                    "sound effect lets_play"},
                                           LockCase{"PlayBtnPress", true, false, true, nullptr},
                                           LockCase{"forLoadingScene", true, false, false, nullptr},
                                           LockCase{"PolicyBtnPress", false, false, true, kClick},
                                           LockCase{"PolicyBtnPress", true, false, true, nullptr},
                                           LockCase{"PolicyOkBtnPress", true, false, false, kClick},
                                           LockCase{"PolicyOkBtnPress", false, false, false, kClick},
                                           LockCase{"back", false, false, true, kClick},
                                           LockCase{"back", true, false, true, nullptr},
                                           LockCase{"back", false, true, false, nullptr},
                                           LockCase{"NoBtnPress", true, false, false, kClick},
                                           // These neither test nor change the lock.
                                           LockCase{"RateUs", true, false, true, kClick},
                                           LockCase{"RateUs", false, false, false, kClick},
                                           LockCase{"YesBtnPress", true, false, true, kClick},
                                           LockCase{"VisitWebsite", false, false, false, kClick},
                                           LockCase{"VisitWebsitePolicy", true, false, true, kClick}));

TEST_F(MenuTest, PlayTwiceMakesOneSceneRequestOneSecondAfterTheFirstTap) {
    buildMenu();
    world.beginScene(0, "MainMenu");
    frames(kOneSecond + 1); // the play button has arrived
    const std::size_t mark = traceMark();
    tap("PlayBtn"); // the click comes with the release, in the tap's last frame
    int framesSinceClick = 0;
    tap("PlayBtn");
    framesSinceClick += 2;
    EXPECT_EQ(tracedCount("sound effect lets_play", mark), 1);
    EXPECT_GT(world.tweens().liveCount(), 0u) << "the play button still pulses during the wait";

    while (Loading::CounterforDisplayAds == 0 && framesSinceClick < 2 * kOneSecond) {
        EXPECT_TRUE(GameManager::Instance().ForUI) << "the lock holds through the wait";
        frames(1);
        ++framesSinceClick;
    }
    // The wait counts the frame of the tap itself, so it may end one frame early.
    EXPECT_GE(framesSinceClick, kOneSecond - 1);
    EXPECT_LE(framesSinceClick, kOneSecond + 1);
    EXPECT_FALSE(GameManager::Instance().ForUI);
    EXPECT_EQ(Loading::SceneToLoad, 1);
    EXPECT_EQ(Loading::CounterforDisplayAds, 1) << "exactly one request";
    EXPECT_FALSE(Loading::LoadingAd) << "the first request of the run shows no interstitial";
    EXPECT_EQ(world.tweens().liveCount(), 0u) << "every tween stopped before leaving";
    frames(kOneSecond);
    EXPECT_EQ(Loading::CounterforDisplayAds, 1) << "and no second one later";
}

TEST_F(MenuTest, BackKeyOpensTheExitPopupAndNoGivesTheMenuBack) {
    buildMenu();
    world.beginScene(0, "MainMenu");
    frames(kOneSecond + 1);
    const std::size_t mark = traceMark();

    backKey();
    EXPECT_TRUE(object("ExitPopup").activeSelf());
    EXPECT_EQ(tracedCount(kClick, mark), 1);

    tap("PlayBtn"); // under the popup
    backKey();      // the popup is already open
    EXPECT_EQ(tracedCount("sound effect lets_play", mark), 0);
    EXPECT_EQ(tracedCount(kClick, mark), 1);

    tap("NoBtn");
    EXPECT_FALSE(object("ExitPopup").activeSelf());
    EXPECT_FALSE(GameManager::Instance().ForUI);
    EXPECT_FALSE(world.quitRequested());

    tap("PlayBtn");
    EXPECT_EQ(tracedCount("sound effect lets_play", mark), 1) << "the menu answers again";
}

TEST_F(MenuTest, YesOnTheExitPopupQuits) {
    buildMenu();
    world.beginScene(0, "MainMenu");
    backKey();
    tap("YesBtn");
    EXPECT_TRUE(world.quitRequested());
    EXPECT_TRUE(platform.quitRequested);
    const auto t = traced();
    const auto click = std::find(t.rbegin(), t.rend(), kClick);
    const auto quit = std::find(t.rbegin(), t.rend(), "quit");
    EXPECT_TRUE(click != t.rend() && quit < click) << "the click plays, then the game quits";
}

TEST_F(MenuTest, PrivacyPopupBlocksPlayAndTheBackKeyUntilOk) {
    buildMenu();
    world.beginScene(0, "MainMenu");
    frames(kOneSecond + 1);
    const std::size_t mark = traceMark();

    tap("PolicyBtn");
    EXPECT_TRUE(object("PrivacyPopup").activeSelf());
    world.clickButton(object("PlayBtn")); // even a click that reaches the button does nothing
    backKey();
    EXPECT_FALSE(object("ExitPopup").activeSelf());
    EXPECT_EQ(tracedCount("sound effect lets_play", mark), 0);

    tap("PolicyOkBtn");
    EXPECT_FALSE(object("PrivacyPopup").activeSelf());
    EXPECT_FALSE(GameManager::Instance().ForUI);
    backKey();
    EXPECT_TRUE(object("ExitPopup").activeSelf());
}

TEST_F(MenuTest, BackKeyDoesNothingUnderThePolicyGateOrDuringThePlayWait) {
    buildMenu();
    world.beginScene(0, "MainMenu");
    _1MainMenu::isPolicy = true;
    backKey();
    EXPECT_FALSE(object("ExitPopup").activeSelf());
    EXPECT_FALSE(GameManager::Instance().ForUI);

    _1MainMenu::isPolicy = false;
    world.clickButton(object("PlayBtn"));
    backKey();
    EXPECT_FALSE(object("ExitPopup").activeSelf());
}

struct LinkCase {
    const char* op;
    const char* package;
    const char* homePage;
    const char* opened; // what reaches the machine's opener, or nullptr
};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.op << " package '" << c.package << "' home '" << c.homePage << "'";
}

class MenuLinkTest : public MenuTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(MenuLinkTest, OpensTheLinkItsNameSays) {
    const LinkCase& c = GetParam();
    _1MainMenu& menu = buildMenu();
    menu.GooglePackage = c.package;
    menu.HomePageUrl = c.homePage;
    world.beginScene(0, "MainMenu");
    const std::size_t mark = traceMark();
    ASSERT_TRUE(world.call(menu, c.op));
    if (c.opened)
        EXPECT_EQ(platform.links, std::vector<std::string>{c.opened});
    else
        EXPECT_TRUE(platform.links.empty());
    EXPECT_EQ(tracedCount(kClick, mark), 1);
    EXPECT_FALSE(world.quitRequested()) << "a link that fails leaves the game running";
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuLinkTest,
                         ::testing::Values(LinkCase{"RateUs", "com.example.squeaky", "",
                                                    "market://details?id=com.example.squeaky"},
                                           LinkCase{"RateUs", "", "", "market://details?id="},
                                           LinkCase{"VisitWebsite", "", "https://squeaky.example/",
                                                    "https://squeaky.example/"},
                                           LinkCase{"VisitWebsitePolicy", "", "https://squeaky.example/",
                                                    "https://squeaky.example/privacy"},
                                           LinkCase{"VisitWebsite", "", "javascript:alert(1)", nullptr},
                                           LinkCase{"RateUs", "x --help", "", nullptr}));

TEST_F(MenuTest, StartTurnsScreenSleepAndMultiTouchOffAndBringsThePlayButtonIn) {
    buildMenu();
    world.beginScene(0, "MainMenu");
    EXPECT_FALSE(platform.screenSleepAllowed);
    EXPECT_FALSE(platform.multiTouch);
    EXPECT_FALSE(world.input().multiTouch);
    EXPECT_EQ(_1MainMenu::GooglePackageLoc, "com.example.squeaky");

    GameObject& play = object("PlayBtn");
    frames(kOneSecond + 1);
    EXPECT_NEAR(play.localPosition.x, -0.38f, 0.005f);
    EXPECT_NEAR(play.localPosition.y, -2.42f, 0.005f);

    // Then it pulses down to 0.9 and back, for as long as the menu shows.
    // Yoyo: it glides back up rather than jumping to full size.
    float smallest = 1, largest = 0, biggestStep = 0, last = play.localScale.x;
    for (int i = 0; i < 4 * 48; ++i) {
        frames(1);
        smallest = std::min(smallest, play.localScale.x);
        largest = std::max(largest, play.localScale.x);
        biggestStep = std::max(biggestStep, std::abs(play.localScale.x - last));
        last = play.localScale.x;
        EXPECT_EQ(play.localScale.z, 1);
    }
    EXPECT_NEAR(smallest, 0.9f, 0.01f);
    EXPECT_NEAR(largest, 1.0f, 0.01f);
    EXPECT_LT(biggestStep, 0.02f);
    EXPECT_GT(world.tweens().liveCount(), 0u);
}

} // namespace
} // namespace sq::test
