// The grown-ups' gate on every way out of the game (the menu's star and globe, the privacy page,
// the house banner): a tap or a short hold opens nothing, a 2 s hold opens the page once, and the
// ring shows how far the hold has come. And the back key under the grown-ups' panels.
#include "core/grown_ups_gate.h"
#include "front_end_fixture.h"

namespace sq::test {
namespace {

class GateTest : public FrontEndTest {
  protected:
    GateTest() : FrontEndTest(std::make_unique<HouseAds>(HouseAdsMode::House, gameArt())) {}

    // The menu as a grown-up left it, with the house banner up.
    void openMenu() {
        answerGrownUpsQuestions(prefs);
        open("MainMenu");
        frames(60);
        ASSERT_NE(world.findByName("HouseBanner"), nullptr);
    }
    [[nodiscard]] int links(const std::string& url) {
        return static_cast<int>(std::count(platform.links.begin(), platform.links.end(), url));
    }
    [[nodiscard]] int fullDots(const std::string& button) {
        int n = 0;
        world.forEachObject([&](const GameObject& o) {
            if (o.name() == "HoldDot" && o.activeInHierarchy() && o.parent() &&
                o.parent()->parent() == &at(button))
                n += o.sprite->image == "ui/hold_dot_full.svg";
        });
        return n;
    }
};

TEST_F(GateTest, EveryLinkOutOpensOnlyAfterATwoSecondHold) {
    const struct {
        const char* button;
        const char* shownBy; // what shows the button first, if anything
        const char* url;
    } links_[] = {
        {"Canvas/RateusBtn", nullptr, "market://details?id=com.example.squeaky"},
        {"Canvas/WebsiteBtn", nullptr, "https://squeaky.example/"},
        {"PrivacyPopup/PolicyPageBtn", "Canvas/PolicyBtn", "https://squeaky.example/privacy"},
        {"HouseBanner", nullptr, HouseAds::kBannerLink},
    };
    openMenu();
    for (const auto& l : links_) {
        SCOPED_TRACE(l.button);
        if (l.shownBy) tap(l.shownBy);
        const int before = links(l.url);
        const std::size_t from = mark();
        tap(l.button);
        hold(l.button, 1.0);
        EXPECT_EQ(links(l.url), before) << "a tap or a 1 s hold opens nothing";
        EXPECT_EQ(count("link " + std::string(l.url), from), 0);

        // Held: the ring fills as the seconds pass, and at 2 s the page opens, once.
        const Vec3 p = at(l.button).position();
        pointer(PointerAction::Down, p.x, p.y);
        frames(60);
        EXPECT_TRUE(at(l.button + std::string("/HoldRing")).activeSelf());
        const auto dots = static_cast<int>(at(l.button + std::string("/HoldRing")).children().size());
        EXPECT_NEAR(fullDots(l.button), dots / 2, 1) << "half the ring after half the hold";
        frames(65);
        EXPECT_EQ(links(l.url), before + 1);
        EXPECT_FALSE(at(l.button + std::string("/HoldRing")).activeSelf()) << "used up: the ring goes";
        pointer(PointerAction::Up, p.x, p.y);
        frames(1);
        EXPECT_EQ(links(l.url), before + 1) << "letting go after the hold opens nothing more";
        if (l.shownBy) tap("PrivacyPopup/PolicyOkBtn");
    }
    // The banner's hold is the ad's own tap: the service hears it open and leave the game.
    EXPECT_EQ(count("ads banner opening"), 1);
    EXPECT_EQ(count("ads banner left-app"), 1);
    EXPECT_FALSE(GameManager::Instance().ForUI);
}

TEST_F(GateTest, SlidingOffTheButtonStartsTheHoldOver) {
    openMenu();
    const Vec3 p = at("Canvas/RateusBtn").position();
    pointer(PointerAction::Down, p.x, p.y);
    frames(90);
    pointer(PointerAction::Move, p.x - 3, p.y);
    frames(5);
    pointer(PointerAction::Move, p.x, p.y);
    frames(90); // 3 s down in all, but never 2 s on the button
    EXPECT_TRUE(platform.links.empty());
    frames(40);
    EXPECT_EQ(platform.links.size(), 1u);
    pointer(PointerAction::Up, p.x, p.y);
    frames(1);
}

// The back key must not open the exit popup hidden under a grown-ups' panel, where the next
// press meant for the panel would answer it.
TEST_F(GateTest, TheBackKeyDoesNothingUnderTheConsentOrPrivacyPanel) {
    prefs.setInt("PolicyOff", 100); // the ads question is still open
    for (const bool privacy : {false, true}) {
        SCOPED_TRACE(privacy ? "privacy panel" : "consent panel");
        open("MainMenu");
        frames(10);
        ASSERT_TRUE(at("ConsentAndPrivacy/ConsentPanel").activeInHierarchy());
        if (privacy) tap("ConsentAndPrivacy/ConsentPanel/PrivacyBtn");
        EXPECT_EQ(at("ConsentAndPrivacy/PrivacyPanel").activeInHierarchy(), privacy);
        world.input().pushBack();
        frames(2);
        EXPECT_FALSE(at("ExitPopup").activeSelf());
        EXPECT_FALSE(GameManager::Instance().ForUI);
    }
    tap("ConsentAndPrivacy/PrivacyPanel/PrivacyOkBtn");
    tap("ConsentAndPrivacy/ConsentPanel/DeclineBtn");
    EXPECT_EQ(prefs.getInt("ConsentSet"), 0);
    EXPECT_FALSE(platform.quitRequested);
    world.input().pushBack(); // nothing over the menu now: the exit popup is the back key's again
    frames(2);
    EXPECT_TRUE(at("ExitPopup").activeSelf());
}

} // namespace
} // namespace sq::test
