// The settings popup in the scenes that carry it: the stored toggles hold from a scene's first
// frame, the open panel holds every press of the scene below it, and the ways out of an open
// panel leave the game running.
#include "core/settings_popup.h"
#include "front_end_fixture.h"

namespace sq::test {
namespace {

class SettingsScenesTest : public FrontEndTest {
  protected:
    void storeToggles(int music, int volume) {
        prefs.setInt("IsFirstTime", 1);
        prefs.setInt("Music", music);
        prefs.setInt("Volume", volume);
        prefs.setInt("Vibration", 1);
    }
    float volumeOf(const std::string& path) { return at(path).audio->volume; }
};

struct RelaunchCase {
    const char* scene;
    bool hasSoundKit;
    friend void PrintTo(const RelaunchCase& c, std::ostream* os) { *os << c.scene; }
};

class RelaunchTest : public SettingsScenesTest, public ::testing::WithParamInterface<RelaunchCase> {};

TEST_P(RelaunchTest, StoredTogglesOffHoldBeforeTheFirstFrame) {
    answerGrownUpsQuestions(prefs);
    storeToggles(0, 5); // a 5 is not 1: off
    const std::size_t from = mark();
    open(GetParam().scene);
    EXPECT_FLOAT_EQ(volumeOf("BgSound"), 0);
    if (GetParam().hasSoundKit) {
        EXPECT_FLOAT_EQ(volumeOf("SoundManager/EffectSource"), 0);
        EXPECT_FLOAT_EQ(volumeOf("SoundManager/LoopSource"), 0);
    }
    for (const std::string& line : traced(from))
        for (const char* key : {"prefs Music", "prefs Volume", "prefs Vibration", "prefs IsFirstTime"})
            EXPECT_NE(line.rfind(key, 0), 0u) << "a relaunch only reads the toggles: " << line;
}

INSTANTIATE_TEST_SUITE_P(Scenes, RelaunchTest,
                         ::testing::Values(RelaunchCase{"MainMenu", true}, RelaunchCase{"Selection", true},
                                           RelaunchCase{"Loading", false}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(SettingsScenesTest, TheFirstLaunchStoresTheTogglesOnceInTheMenuBeforeTheirMarker) {
    open("MainMenu");
    const auto t = traced();
    const auto at = [&](const std::string& line) { return std::find(t.begin(), t.end(), line) - t.begin(); };
    for (const char* key : {"Music", "Volume", "Vibration"})
        EXPECT_LT(at(std::string("prefs ") + key + " 1"), at("prefs IsFirstTime 1")) << key;
    EXPECT_LT(at("prefs IsFirstTime 1"), static_cast<long>(t.size()));
    request(1);
    frames(5 * 60 + 2);
    EXPECT_EQ(world.scene().index, 1);
    EXPECT_EQ(count("prefs IsFirstTime 1"), 1) << "the loading screen and the level choice only read them";
}

struct UnderPanelCase {
    const char* scene;
    const char* below;      // something of the scene that lies under the open panel
    bool showFirst = false; // shown by hand first (the arrow shows only once a level is done)
    bool held = false;      // leaves the game: answers a grown-up's 2 s hold, not a tap
    friend void PrintTo(const UnderPanelCase& c, std::ostream* os) { *os << c.scene << ", " << c.below; }
};

class UnderPanelTest : public SettingsScenesTest, public ::testing::WithParamInterface<UnderPanelCase> {};

TEST_P(UnderPanelTest, TheOpenPanelHoldsEverythingOfTheScene) {
    answerGrownUpsQuestions(prefs);
    storeToggles(1, 1);
    open(GetParam().scene);
    frames(90); // the menu's play button has risen, the bathroom's first tool has flown in
    if (GetParam().showFirst) at(GetParam().below).setActive(true);
    tap("SettingPopup/SettingButton");
    ASSERT_TRUE(at("SettingPopup/SettingPanel").activeSelf());
    const auto press = [&] {
        if (GetParam().held)
            hold(GetParam().below, 2.2);
        else
            tap(GetParam().below);
    };
    std::size_t from = mark();
    press();
    frames(90);
    EXPECT_EQ(traced(from), std::vector<std::string>{}) << "no click, no sound, no scene change";
    EXPECT_EQ(world.scene().name, GetParam().scene);
    tap("SettingPopup/SettingPanel/Close");
    from = mark();
    press();
    frames(2);
    EXPECT_NE(traced(from), std::vector<std::string>{}) << "closed: it answers again";
}

INSTANTIATE_TEST_SUITE_P(Scenes, UnderPanelTest,
                         ::testing::Values(UnderPanelCase{"MainMenu", "Canvas/WebsiteBtn", false, true},
                                           UnderPanelCase{"MainMenu", "Canvas/RateusBtn", false, true},
                                           UnderPanelCase{"MainMenu", "Canvas/PolicyBtn"},
                                           UnderPanelCase{"Selection", "Back"},
                                           UnderPanelCase{"Bathroom", "Tools/wipper"},
                                           UnderPanelCase{"Bathroom", "Canvas/NextScene", true},
                                           UnderPanelCase{"Train", "Tools/Wiper"},
                                           UnderPanelCase{"Train", "Canvas/NextScene", true},
                                           UnderPanelCase{"Kitchen", "Garbage/Spot0/Garbage"}),
                         [](const auto& info) {
                             std::string name = std::string(info.param.scene) + "_" + info.param.below;
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name;
                         });

// A way back from the open panel (not wired in the game, kept for scenes that want one) lands on
// the level choice with the clock running, so the level choice's timed load still comes.
TEST_F(SettingsScenesTest, BackFromTheOpenPanelLeavesTheLevelChoicePlayable) {
    storeToggles(1, 1);
    open("Selection");
    tap("SettingPopup/SettingButton");
    ASSERT_FLOAT_EQ(world.time().timeScale, 0);
    world.call(*at("SettingPopup").get<SettingPopup>(), "BackBtnPress");
    world.flush();
    EXPECT_EQ(world.scene().index, 1);
    EXPECT_FLOAT_EQ(world.time().timeScale, 1);
    EXPECT_FALSE(GameManager::Instance().ForUI);
    world.call(*at("Main Camera").get<Component>(), "LevelSelection", 80);
    frames(13);
    EXPECT_EQ(world.scene().index, 80);
}

TEST_F(SettingsScenesTest, HomeFromTheOpenPanelOfTheLevelChoiceReachesAPlayableMenu) {
    answerGrownUpsQuestions(prefs);
    storeToggles(1, 1);
    open("Selection");
    tap("SettingPopup/SettingButton");
    tap("SettingPopup/SettingPanel/Home");
    frames(16);
    EXPECT_EQ(world.scene().index, 0);
    EXPECT_FLOAT_EQ(world.time().timeScale, 1);
    EXPECT_FALSE(GameManager::Instance().ForUI);
    frames(90);
    const std::size_t from = mark();
    tap("Canvas/PlayBtn");
    frames(62);
    EXPECT_EQ(count("scene 10 Loading", from), 1);
}

} // namespace
} // namespace sq::test
