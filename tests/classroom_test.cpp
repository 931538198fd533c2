// classroom_test.cpp: classroom mode keeps the child in the game: no back key, no links out (their
// buttons hidden, and back when the mode ends), no rating question, and a close request that
// only a grown-up's answer to the check turns into a quit; the settings panel's switch needs the
// check both ways, and a run locked in the mode shows it on and does nothing.
#include "ads/house_ad_view.h"
#include "core/classroom.h"
#include "core/settings_popup.h"
#include "front_end_fixture.h"

namespace sq::test {
namespace {

class ClassroomTest : public FrontEndTest {
  protected:
    ClassroomTest() { answerGrownUpsQuestions(prefs); }
    bool shown(const std::string& path) { return at(path).activeSelf(); }
    void backKey() {
        world.input().pushBack();
        frames(1);
    }
    static constexpr const char* kSwitch = "SettingPopup/SettingPanel/Classroom";
    static constexpr const char* kTick = "Classroom/ClosePanel/QuitGame";
};

TEST_F(ClassroomTest, TheMenuOffersNoWayOutUntilTheModeEnds) {
    world.setKiosk(true);
    open("MainMenu");
    frames(1);
    const std::vector<std::string> linksOut = {"Canvas/RateusBtn", "Canvas/WebsiteBtn",
                                               "PrivacyPopup/PolicyPageBtn"};
    for (const std::string& path : linksOut)
        EXPECT_FALSE(shown(path)) << path;
    EXPECT_TRUE(shown("Canvas/PolicyBtn")) << "the privacy text stays for grown-ups to read";
    backKey();
    EXPECT_FALSE(shown("ExitPopup"));
    world.openLink("https://squeaky.example/");
    EXPECT_EQ(count("link https://squeaky.example/"), 0);
    EXPECT_TRUE(platform.links.empty());

    world.setKiosk(false);
    frames(1);
    for (const std::string& path : linksOut)
        EXPECT_TRUE(shown(path)) << path;
    backKey();
    EXPECT_TRUE(shown("ExitPopup")) << "the back key works again";
    EXPECT_EQ(count("kiosk on"), 1);
    EXPECT_EQ(count("kiosk off"), 1);
}

TEST_F(ClassroomTest, ABannerMadeInTheModeNeverShowsAndComesBackAfter) {
    open("Selection");
    world.setKiosk(true);
    GameObject& banner = buildHouseBanner(world, "ads/house_banner.svg");
    frames(1);
    EXPECT_FALSE(banner.activeSelf());
    world.setKiosk(false);
    frames(1);
    EXPECT_TRUE(banner.activeSelf());
}

TEST_F(ClassroomTest, TheLevelChoiceAsksNoRatingQuestion) {
    prefs.setInt(RatePrompt::kEventsKey, 10);
    prefs.setInt(RatePrompt::kFirstDayKey, platform.day - 10);
    world.setKiosk(true);
    open("Selection");
    EXPECT_FALSE(shown("RatePrompt/Panel"));
    world.setKiosk(false);
    open("Selection");
    EXPECT_TRUE(shown("RatePrompt/Panel")) << "the same store asks outside the mode";
}

TEST_F(ClassroomTest, ACloseRequestWaitsForTheGrownUpsCheckOnEveryScene) {
    world.setKiosk(true);
    open("Selection");
    world.requestClose();
    frames(1);
    EXPECT_FALSE(world.quitRequested());
    EXPECT_TRUE(shown("Classroom/ClosePanel"));
    tap("Levels/Bathroom");
    frames(20);
    EXPECT_EQ(world.scene().name, "Selection") << "the panel holds the screen";
    hold(kTick, 3.0);
    EXPECT_FALSE(world.quitRequested()) << "a long hold only asks";
    EXPECT_TRUE(shown("GrownUpsCheck/Panel")) << "the check goes over the close panel";
    tap("GrownUpsCheck/Panel/Cancel");

    open("Bathroom"); // still asked on the next scene
    EXPECT_TRUE(shown("Classroom/ClosePanel"));
    tap(kTick);
    answerGrownUpsCheck(world);
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(ClassroomTest, TheCrossKeepsPlayingAndOutsideTheModeCloseQuits) {
    world.setKiosk(true);
    open("Selection");
    world.requestClose();
    frames(1);
    tap("Classroom/ClosePanel/StayInGame");
    EXPECT_FALSE(shown("Classroom/ClosePanel"));
    EXPECT_FALSE(world.closeAsked());
    EXPECT_FALSE(world.quitRequested());
    world.setKiosk(false);
    world.requestClose();
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(ClassroomTest, TheSettingsSwitchNeedsTheCheckBothWaysAndIsStored) {
    open("Bathroom");
    tap("SettingPopup/SettingButton");
    EXPECT_FALSE(shown(kSwitch + std::string("/Locked")));
    tap(kSwitch);
    EXPECT_FALSE(world.kiosk()) << "a child's tap";
    EXPECT_FALSE(prefs.hasKey(Classroom::kStoredKey));
    answerGrownUpsCheck(world);
    EXPECT_TRUE(world.kiosk());
    EXPECT_EQ(prefs.getInt(Classroom::kStoredKey), 1);
    EXPECT_EQ(at(kSwitch).sprite->image, "ui/classroom_on.svg");
    EXPECT_TRUE(shown(kSwitch)) << "the switch itself stays inside the game";

    tap(kSwitch);
    EXPECT_TRUE(world.kiosk()) << "leaving needs the check too";
    answerGrownUpsCheck(world);
    EXPECT_FALSE(world.kiosk());
    EXPECT_EQ(prefs.getInt(Classroom::kStoredKey), 0);
    EXPECT_EQ(at(kSwitch).sprite->image, "ui/classroom_off.svg");
}

// --kiosk: on for the run. The switch shows on, with its padlock, and takes no press; nothing
// inside the game ends the mode, and nothing is stored.
TEST_F(ClassroomTest, ARunLockedInTheModeShowsTheSwitchOnAndLocked) {
    world.lockKiosk();
    open("Bathroom");
    tap("SettingPopup/SettingButton");
    EXPECT_EQ(at(kSwitch).sprite->image, "ui/classroom_on.svg");
    EXPECT_TRUE(shown(kSwitch + std::string("/Locked")));
    tap(kSwitch);
    EXPECT_FALSE(shown("GrownUpsCheck/Panel")) << "not even the check comes up";
    at("SettingPopup").get<SettingPopup>()->ClassroomBtn();
    Classroom::set(world, false);
    world.setKiosk(false);
    EXPECT_TRUE(world.kiosk());
    EXPECT_FALSE(prefs.hasKey(Classroom::kStoredKey));
}

} // namespace
} // namespace sq::test
