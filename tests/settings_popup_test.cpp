// The settings popup: pausing, the three toggles, the way home and the first run.
#include "core/game_manager.h"
#include "core/settings_popup.h"
#include "core/sound_manager.h"
#include "engine_fixture.h"

namespace sq::test {
namespace {

class SettingsTest : public EngineTest {
protected:
    SettingsTest() {
        registry.add<SoundManager>();
        registry.add<BgSoundController>();
        registry.add<SettingPopup>();
        GameManager::ResetForTests();
        BgSoundController::instance = nullptr;

        GameObject& kit = world.create("SoundManager");
        effect = &world.create("Effects", &kit);
        loop = &world.create("Loop", &kit);
        extra = &world.create("Birds", &kit);
        for (GameObject* o : {effect, loop, extra}) o->audio = AudioSource{};
        loop->audio->loop = true;
        auto& sound = world.addComponent<SoundManager>(kit);
        sound.effectSource = ObjRef(effect);
        sound.loopSource = ObjRef(loop);
        sound.buttonClick = "button_click";
        sound.ExtraSound = {ObjRef(extra)};

        music = &world.create("BgSound");
        music->audio = AudioSource{.clip = "music_loop", .loop = true};
        world.addComponent<BgSoundController>(*music);

        GameObject& canvas = world.create("Canvas");
        auto button = [&](const char* name, GameObject* parent) -> GameObject& {
            GameObject& b = world.create(name, parent);
            b.ui = UiElement{.size = {1.4f, 1.4f}};
            b.button = Button{};
            b.sprite = Sprite{};
            return b;
        };
        GameObject& open = button("SettingButton", &canvas);
        open.localPosition = {8, 4, 0};
        panel = &world.create("SettingPanel", &canvas);
        panel->ui = UiElement{.size = {8, 6}, .modal = true};
        panel->setActive(false);
        GameObject& close = button("Close", &canvas);
        close.localPosition = {3.5f, 2.5f, 0};
        GameObject& home = button("Home", panel);
        home.localPosition = {0, -1.5f, 0};
        GameObject& sfx = button("Sfx", panel);
        sfx.localPosition = {-2, 1, 0};
        GameObject& bgm = button("Bgm", panel);
        bgm.localPosition = {0, 1, 0};
        GameObject& vib = button("Vibration", panel);
        vib.localPosition = {2, 1, 0};

        GameObject& holder = world.create("Settings");
        popup = &world.addComponent<SettingPopup>(holder);
        popup->SettingPanelPopup = ObjRef(panel);
        popup->SettingOpenButton = ObjRef(&open);
        popup->SettingCloseButton = ObjRef(&close);
        popup->HomeButton = ObjRef(&home);
        popup->MusicButton = ObjRef(&sfx);
        popup->VolumeButton = ObjRef(&bgm);
        popup->VibrationButton = ObjRef(&vib);
        popup->MusicOn = "ui/sound_on.svg";
        popup->MusicOff = "ui/sound_off.svg";
        popup->VolumeOn = "ui/music_on.svg";
        popup->VolumeOff = "ui/music_off.svg";
        popup->VibrationOn = "ui/vibration_on.svg";
        popup->VibrationOff = "ui/vibration_off.svg";

        tool = &boxAt("tool", 0, 0, 3, 3);
        world.addComponent<Recorder>(*tool);
    }
    ~SettingsTest() override {
        GameManager::ResetForTests();
        BgSoundController::instance = nullptr;
    }
    void tap(const char* path) {
        GameObject* b = world.findPath(path);
        ASSERT_NE(b, nullptr) << path;
        const Vec3 p = b->position();
        pointer(PointerAction::Down, p.x, p.y);
        frames(1);
        pointer(PointerAction::Up, p.x, p.y);
        frames(1);
    }
    void storeToggles(int music, int volume, int vibration) {
        prefs.setInt("IsFirstTime", 1);
        prefs.setInt("Music", music);
        prefs.setInt("Volume", volume);
        prefs.setInt("Vibration", vibration);
    }

    GameObject *effect, *loop, *extra, *music, *panel, *tool;
    SettingPopup* popup;
};

TEST_F(SettingsTest, FirstRunStoresEveryToggleOnAndTurnsEverythingUp) {
    effect->audio->volume = 0.3f;
    music->audio->volume = 0.2f;
    frames(2);
    EXPECT_EQ(prefs.getInt("IsFirstTime"), 1);
    for (const char* key : {"Music", "Volume", "Vibration"}) EXPECT_EQ(prefs.getInt(key), 1) << key;
    EXPECT_FLOAT_EQ(effect->audio->volume, 1);
    EXPECT_FLOAT_EQ(loop->audio->volume, 1);
    EXPECT_FLOAT_EQ(music->audio->volume, 1);
    // The toggles are written before the marker that stands for them.
    const auto& lines = world.trace().lines();
    auto at = [&](const std::string& what) {
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(what) != std::string::npos; });
    };
    EXPECT_LT(at("prefs Vibration 1"), at("prefs IsFirstTime 1"));
}

TEST_F(SettingsTest, StoredTogglesAreAppliedAndOnlyOneCountsAsOn) {
    storeToggles(5, 0, 1); // a 5 is not 1: off
    frames(2);
    EXPECT_FLOAT_EQ(effect->audio->volume, 0);
    EXPECT_FLOAT_EQ(loop->audio->volume, 0);
    EXPECT_FLOAT_EQ(extra->audio->volume, 0);
    EXPECT_FLOAT_EQ(music->audio->volume, 0);
    EXPECT_EQ(world.findPath("Canvas/SettingPanel/Sfx")->sprite->image, "ui/sound_off.svg");
    EXPECT_EQ(world.findPath("Canvas/SettingPanel/Bgm")->sprite->image, "ui/music_off.svg");
    EXPECT_EQ(world.findPath("Canvas/SettingPanel/Vibration")->sprite->image, "ui/vibration_on.svg");
    tap("Canvas/SettingButton");
    tap("Canvas/SettingPanel/Sfx");
    EXPECT_EQ(prefs.getInt("Music"), 1); // the next tap of a 5 writes 1
}

TEST_F(SettingsTest, OpenPausesBlocksBelowAndOpeningTwiceDoesNothing) {
    storeToggles(1, 1, 1);
    frames(2);
    tap("Canvas/SettingButton");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(GameManager::Instance().ForUI);
    EXPECT_FLOAT_EQ(world.time().timeScale, 0);
    EXPECT_FLOAT_EQ(loop->audio->volume, 0);
    EXPECT_FLOAT_EQ(extra->audio->volume, 0);
    const auto clicks = std::count_if(world.trace().lines().begin(), world.trace().lines().end(),
                                      [](const std::string& l) { return l.find("effect button_click") != std::string::npos; });
    popup->settingPanelOpen();
    const auto after = std::count_if(world.trace().lines().begin(), world.trace().lines().end(),
                                     [](const std::string& l) { return l.find("effect button_click") != std::string::npos; });
    EXPECT_EQ(after, clicks); // the second open is ignored: not even a click
    pointer(PointerAction::Down, 0, 0); // on the tool, under the panel
    frames(1);
    pointer(PointerAction::Up, 0, 0);
    frames(1);
    EXPECT_EQ(countOf("tool:down"), 0);
    EXPECT_FALSE(world.input().pointerWentDown());
}

TEST_F(SettingsTest, MusicOnWhileOpenIsHeardAtOnceExtrasWaitForClose) {
    storeToggles(0, 1, 1);
    frames(2);
    tap("Canvas/SettingButton");
    tap("Canvas/SettingPanel/Sfx");
    EXPECT_FLOAT_EQ(loop->audio->volume, 1);
    EXPECT_FLOAT_EQ(extra->audio->volume, 0);
    tap("Canvas/Close");
    EXPECT_FLOAT_EQ(extra->audio->volume, 1);
    EXPECT_FALSE(GameManager::Instance().ForUI);
    EXPECT_FLOAT_EQ(world.time().timeScale, 1);
    EXPECT_FALSE(panel->activeSelf());
    pointer(PointerAction::Down, 0, 0);
    frames(1);
    EXPECT_EQ(countOf("tool:down"), 1); // usable again
}

TEST_F(SettingsTest, CloseWithMusicOffKeepsEffectsSilent) {
    storeToggles(1, 1, 1);
    frames(2);
    tap("Canvas/SettingButton");
    tap("Canvas/SettingPanel/Sfx");
    EXPECT_EQ(prefs.getInt("Music"), 0);
    tap("Canvas/Close");
    EXPECT_FLOAT_EQ(effect->audio->volume, 0);
    EXPECT_FLOAT_EQ(loop->audio->volume, 0);
    EXPECT_FLOAT_EQ(extra->audio->volume, 0);
}

TEST_F(SettingsTest, VolumeToggleSwitchesTheMusicObject) {
    storeToggles(1, 1, 1);
    frames(2);
    tap("Canvas/SettingButton");
    tap("Canvas/SettingPanel/Bgm");
    EXPECT_EQ(prefs.getInt("Volume"), 0);
    EXPECT_FLOAT_EQ(music->audio->volume, 0);
    EXPECT_FLOAT_EQ(effect->audio->volume, 1);
    tap("Canvas/SettingPanel/Vibration");
    EXPECT_EQ(prefs.getInt("Vibration"), 0);
    EXPECT_EQ(world.findPath("Canvas/SettingPanel/Vibration")->sprite->image, "ui/vibration_off.svg");
}

TEST_F(SettingsTest, HomeFromTheOpenPanelRestoresTimeAndLeavesAfterAQuarterSecond) {
    storeToggles(1, 1, 1);
    frames(2);
    tap("Canvas/SettingButton");
    tap("Canvas/SettingPanel/Home");
    EXPECT_FLOAT_EQ(world.time().timeScale, 1);
    EXPECT_FALSE(GameManager::Instance().ForUI);
    const auto failedLoads = [&] {
        return std::count_if(platform.logs.begin(), platform.logs.end(),
                             [](const std::string& l) { return l.find("scene load failed") != std::string::npos; });
    };
    frames(12); // 0.2 s: not yet
    EXPECT_EQ(failedLoads(), 0);
    frames(4);
    EXPECT_EQ(failedLoads(), 1); // the menu was asked for (this bare world holds no scenes)
}

} // namespace
} // namespace sq::test
