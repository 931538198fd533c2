// settings_popup.cpp: open, close, the three toggles and the way home.
#include "core/settings_popup.h"

#include "core/classroom.h"
#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "engine/world.h"

namespace sq {

namespace {
constexpr std::int32_t kOn = 1, kOff = 0; // a toggle reads on only as kOn: anything else is off
constexpr float kAudible = 1, kSilent = 0;
constexpr float kPaused = 0, kRunning = 1; // time scales
constexpr float kHomeDelaySeconds = 0.25f; // the click is heard before the menu replaces the scene
constexpr int kMainMenuScene = 0, kSelectionScene = 1;

bool isOn(const Prefs& prefs, const char* toggle) {
    return prefs.getInt(toggle) == kOn;
}

// Turns a toggle on when it did not read on, else off, and says whether it is on now.
bool flip(Prefs& prefs, const char* toggle) {
    const bool on = !isOn(prefs, toggle);
    prefs.setInt(toggle, on ? kOn : kOff);
    return on;
}
} // namespace

// The panel's objects are optional: a screen without a panel of its own (the loading screen)
// carries the component only to apply the stored sound toggles.
void SettingPopup::describe(ComponentInfo<SettingPopup>& c) {
    c.field("SettingPanelPopup", &SettingPopup::SettingPanelPopup)
        .optional()
        .field("SettingOpenButton", &SettingPopup::SettingOpenButton)
        .optional()
        .field("SettingCloseButton", &SettingPopup::SettingCloseButton)
        .optional()
        .field("HomeButton", &SettingPopup::HomeButton)
        .optional()
        .field("MusicButton", &SettingPopup::MusicButton)
        .optional()
        .field("MusicOn", &SettingPopup::MusicOn)
        .field("MusicOff", &SettingPopup::MusicOff)
        .field("VolumeButton", &SettingPopup::VolumeButton)
        .optional()
        .field("VolumeOn", &SettingPopup::VolumeOn)
        .field("VolumeOff", &SettingPopup::VolumeOff)
        .field("VibrationButton", &SettingPopup::VibrationButton)
        .optional()
        .field("VibrationOn", &SettingPopup::VibrationOn)
        .field("VibrationOff", &SettingPopup::VibrationOff)
        .field("ClassroomButton", &SettingPopup::ClassroomButton)
        .optional()
        .field("ClassroomOn", &SettingPopup::ClassroomOn)
        .field("ClassroomOff", &SettingPopup::ClassroomOff)
        .field("ClassroomLock", &SettingPopup::ClassroomLock)
        .optional()
        .field("ClassroomLabel", &SettingPopup::ClassroomLabel)
        .optional()
        .op("settingPanelOpen", &SettingPopup::settingPanelOpen)
        .op("settingPanelClose", &SettingPopup::settingPanelClose)
        .op("MusicBtn", &SettingPopup::MusicBtn)
        .op("VolumeBtn", &SettingPopup::VolumeBtn)
        .op("VibrationBtn", &SettingPopup::VibrationBtn)
        .op("ClassroomBtn", &SettingPopup::ClassroomBtn)
        .op("HomeBtn", &SettingPopup::HomeBtn)
        .op("waitingforSound", &SettingPopup::waitingforSound)
        .op("BackBtnPress", &SettingPopup::BackBtnPress);
}

void SettingPopup::click() const {
    SoundManager::Click();
}

void SettingPopup::setEffectVolumes(float v) const {
    if (SoundManager* s = SoundManager::current()) {
        world().audio().setVolume(*s->effectSource, v);
        world().audio().setVolume(*s->loopSource, v);
    }
}

void SettingPopup::setMusicVolume(float v) const {
    if (GameObject* bg = world().findByName("BgSound")) world().audio().setVolume(*bg, v);
}

void SettingPopup::bringToFront(GameObject& object) const {
    // Shared pieces come first in a scene, so the scene's own buttons would lie over the panel
    // and take presses meant to be held (a next arrow pressed at time scale 0 would start a
    // scene change that never ends). The open panel goes over everything, on every level.
    for (GameObject* o = &object; o; o = o->parent())
        world().bringToFront(*o);
}

void SettingPopup::showIcon(const ObjRef& button, const std::string& art) {
    if (button && button->sprite && !art.empty()) button->sprite->image = art;
}

void SettingPopup::wire(const ObjRef& button, void (SettingPopup::*op)()) {
    // A screen without a panel (the loading screen) holds the popup only for its start.
    if (button) world().addClickListener(*button, *this, [this, op] { (this->*op)(); });
}

void SettingPopup::start() {
    World& w = world();
    wire(MusicButton, &SettingPopup::MusicBtn);
    wire(VolumeButton, &SettingPopup::VolumeBtn);
    wire(VibrationButton, &SettingPopup::VibrationBtn);
    wire(HomeButton, &SettingPopup::HomeBtn);
    wire(ClassroomButton, &SettingPopup::ClassroomBtn);
    showIcon(ClassroomButton, w.kiosk() ? ClassroomOn : ClassroomOff); // --kiosk shows it on
    if (ClassroomLock) ClassroomLock->setActive(w.kioskLocked());
    if (ClassroomLabel) ClassroomLabel->setActive(!w.kioskLocked());
    // Locked on for the run: the switch takes no press, so not even the check comes up.
    if (ClassroomButton && ClassroomButton->button && w.kioskLocked())
        ClassroomButton->button->interactable = false;
    wire(SettingOpenButton, &SettingPopup::settingPanelOpen);
    wire(SettingCloseButton, &SettingPopup::settingPanelClose);
    if (SettingCloseButton) SettingCloseButton->setActive(false);

    Prefs& prefs = w.prefs();
    if (isOn(prefs, pref::kIsFirstTime)) {
        SoundManager* s = SoundManager::current();
        if (isOn(prefs, pref::kMusic)) {
            setEffectVolumes(kAudible);
            showIcon(MusicButton, MusicOn);
            if (s) s->PlayExtraSounds();
        } else {
            setEffectVolumes(kSilent);
            showIcon(MusicButton, MusicOff);
            if (s) s->StopExtraSounds();
        }
        const bool music = isOn(prefs, pref::kVolume);
        setMusicVolume(music ? kAudible : kSilent);
        showIcon(VolumeButton, music ? VolumeOn : VolumeOff);
        showIcon(VibrationButton, isOn(prefs, pref::kVibration) ? VibrationOn : VibrationOff);
        return;
    }
    // First run. The toggles go in before the marker: a crash between the writes must not leave
    // the marker without the toggles it stands for (the game would then start silent).
    prefs.setInt(pref::kMusic, kOn);
    prefs.setInt(pref::kVolume, kOn);
    prefs.setInt(pref::kVibration, kOn);
    prefs.setInt(pref::kIsFirstTime, kOn);
    setEffectVolumes(kAudible);
    setMusicVolume(kAudible);
}

void SettingPopup::settingPanelOpen() {
    GameManager& gm = GameManager::Instance();
    if (gm.ForUI) return;
    SettingPanelPopup->setActive(true);
    bringToFront(*SettingPanelPopup);
    bringToFront(*SettingCloseButton); // over the panel too, wherever the scene keeps it
    click();
    if (SoundManager* s = SoundManager::current()) world().audio().setVolume(*s->loopSource, kSilent);
    gm.ForUI = true;
    SettingCloseButton->setActive(true);
    if (SoundManager* s = SoundManager::current()) s->StopExtraSounds();
    world().setTimeScale(kPaused);
}

void SettingPopup::settingPanelClose() {
    click();
    SoundManager* s = SoundManager::current();
    if (isOn(world().prefs(), pref::kMusic)) {
        if (s) world().audio().setVolume(*s->loopSource, kAudible);
        if (s) s->PlayExtraSounds();
    } else {
        if (s) world().audio().setVolume(*s->loopSource, kSilent);
        if (s) s->StopExtraSounds();
    }
    GameManager::Instance().ForUI = false;
    SettingPanelPopup->setActive(false);
    SettingCloseButton->setActive(false);
    world().setTimeScale(kRunning);
}

void SettingPopup::MusicBtn() {
    click();
    const bool on = flip(world().prefs(), pref::kMusic);
    setEffectVolumes(on ? kAudible : kSilent);
    showIcon(MusicButton, on ? MusicOn : MusicOff);
}

void SettingPopup::VolumeBtn() {
    click();
    const bool on = flip(world().prefs(), pref::kVolume);
    setMusicVolume(on ? kAudible : kSilent);
    showIcon(VolumeButton, on ? VolumeOn : VolumeOff);
}

void SettingPopup::VibrationBtn() {
    click();
    const bool on = flip(world().prefs(), pref::kVibration);
    showIcon(VibrationButton, on ? VibrationOn : VibrationOff);
}

void SettingPopup::ClassroomBtn() {
    if (world().kioskLocked()) return;
    click();
    Classroom::set(world(), !world().kiosk());
    showIcon(ClassroomButton, world().kiosk() ? ClassroomOn : ClassroomOff);
}

void SettingPopup::HomeBtn() {
    click();
    world().setTimeScale(kRunning);
    GameManager::Instance().ForUI = false;
    world().invoke(*this, "waitingforSound", kHomeDelaySeconds);
}

void SettingPopup::waitingforSound() {
    GameManager::Instance().ForUI = false;
    world().tweens().killAll();
    world().loadScene(kMainMenuScene);
}

void SettingPopup::BackBtnPress() {
    click();
    // Leaving a paused panel this way would load the selection screen at time scale 0, where
    // its timed level load never comes: run the clock again first.
    world().setTimeScale(kRunning);
    GameManager::Instance().ForUI = false;
    world().tweens().killAll();
    world().loadScene(kSelectionScene);
}

} // namespace sq
