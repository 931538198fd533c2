// settings_popup.cpp: open, close, the three toggles and the way home.
#include "core/settings_popup.h"

#include "core/classroom.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/world.h"

namespace sq {

void SettingPopup::describe(ComponentInfo<SettingPopup>& c) {
    c.field("SettingPanelPopup", &SettingPopup::SettingPanelPopup)
        .field("SettingOpenButton", &SettingPopup::SettingOpenButton)
        .field("SettingCloseButton", &SettingPopup::SettingCloseButton)
        .field("HomeButton", &SettingPopup::HomeButton)
        .field("MusicButton", &SettingPopup::MusicButton)
        .field("MusicOn", &SettingPopup::MusicOn)
        .field("MusicOff", &SettingPopup::MusicOff)
        .field("VolumeButton", &SettingPopup::VolumeButton)
        .field("VolumeOn", &SettingPopup::VolumeOn)
        .field("VolumeOff", &SettingPopup::VolumeOff)
        .field("VibrationButton", &SettingPopup::VibrationButton)
        .field("VibrationOn", &SettingPopup::VibrationOn)
        .field("VibrationOff", &SettingPopup::VibrationOff)
        .field("ClassroomButton", &SettingPopup::ClassroomButton)
        .field("ClassroomOn", &SettingPopup::ClassroomOn)
        .field("ClassroomOff", &SettingPopup::ClassroomOff)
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
    if (SoundManager* s = SoundManager::current()) s->PlayEffect(s->buttonClick);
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
    wire(SettingOpenButton, &SettingPopup::settingPanelOpen);
    wire(SettingCloseButton, &SettingPopup::settingPanelClose);
    if (SettingCloseButton) SettingCloseButton->setActive(false);

    Prefs& prefs = w.prefs();
    if (prefs.getInt("IsFirstTime") == 1) {
        SoundManager* s = SoundManager::current();
        if (prefs.getInt("Music") == 1) {
            setEffectVolumes(1);
            showIcon(MusicButton, MusicOn);
            if (s) s->PlayExtraSounds();
        } else {
            setEffectVolumes(0);
            showIcon(MusicButton, MusicOff);
            if (s) s->StopExtraSounds();
        }
        const bool music = prefs.getInt("Volume") == 1;
        setMusicVolume(music ? 1.0f : 0.0f);
        showIcon(VolumeButton, music ? VolumeOn : VolumeOff);
        showIcon(VibrationButton, prefs.getInt("Vibration") == 1 ? VibrationOn : VibrationOff);
        return;
    }
    // First run. The toggles go in before the marker: a crash between the writes must not leave
    // the marker without the toggles it stands for (the game would then start silent).
    prefs.setInt("Music", 1);
    prefs.setInt("Volume", 1);
    prefs.setInt("Vibration", 1);
    prefs.setInt("IsFirstTime", 1);
    setEffectVolumes(1);
    setMusicVolume(1);
}

void SettingPopup::settingPanelOpen() {
    GameManager& gm = GameManager::Instance();
    if (gm.ForUI) return;
    SettingPanelPopup->setActive(true);
    bringToFront(*SettingPanelPopup);
    bringToFront(*SettingCloseButton); // over the panel too, wherever the scene keeps it
    click();
    if (SoundManager* s = SoundManager::current()) world().audio().setVolume(*s->loopSource, 0);
    gm.ForUI = true;
    SettingCloseButton->setActive(true);
    if (SoundManager* s = SoundManager::current()) s->StopExtraSounds();
    world().setTimeScale(0);
}

void SettingPopup::settingPanelClose() {
    click();
    SoundManager* s = SoundManager::current();
    if (world().prefs().getInt("Music") == 1) {
        if (s) world().audio().setVolume(*s->loopSource, 1);
        if (s) s->PlayExtraSounds();
    } else {
        if (s) world().audio().setVolume(*s->loopSource, 0);
        if (s) s->StopExtraSounds();
    }
    GameManager::Instance().ForUI = false;
    SettingPanelPopup->setActive(false);
    SettingCloseButton->setActive(false);
    world().setTimeScale(1);
}

void SettingPopup::MusicBtn() {
    click();
    Prefs& prefs = world().prefs();
    const int value = prefs.getInt("Music") == 1 ? 0 : 1;
    prefs.setInt("Music", value);
    setEffectVolumes(static_cast<float>(value));
    showIcon(MusicButton, value == 1 ? MusicOn : MusicOff);
}

void SettingPopup::VolumeBtn() {
    click();
    Prefs& prefs = world().prefs();
    const int value = prefs.getInt("Volume") == 1 ? 0 : 1;
    prefs.setInt("Volume", value);
    setMusicVolume(static_cast<float>(value));
    showIcon(VolumeButton, value == 1 ? VolumeOn : VolumeOff);
}

void SettingPopup::VibrationBtn() {
    click();
    Prefs& prefs = world().prefs();
    const int value = prefs.getInt("Vibration") == 1 ? 0 : 1;
    prefs.setInt("Vibration", value);
    showIcon(VibrationButton, value == 1 ? VibrationOn : VibrationOff);
}

void SettingPopup::ClassroomBtn() {
    click();
    Classroom::set(world(), !world().kiosk());
    showIcon(ClassroomButton, world().kiosk() ? ClassroomOn : ClassroomOff);
}

void SettingPopup::HomeBtn() {
    click();
    world().setTimeScale(1);
    GameManager::Instance().ForUI = false;
    world().invoke(*this, "waitingforSound", 0.25f);
}

void SettingPopup::waitingforSound() {
    GameManager::Instance().ForUI = false;
    world().tweens().killAll();
    world().loadScene(0);
}

void SettingPopup::BackBtnPress() {
    click();
    // Leaving a paused panel this way would load the selection screen at time scale 0, where
    // its timed level load never comes: run the clock again first.
    world().setTimeScale(1);
    GameManager::Instance().ForUI = false;
    world().tweens().killAll();
    world().loadScene(1);
}

} // namespace sq
