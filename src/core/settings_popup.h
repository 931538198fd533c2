// settings_popup.h: the settings panel a scene carries. Its button opens a modal panel that
// pauses the game, with toggles for sound effects ("Music"), background music ("Volume") and the
// vibration icon ("Vibration"), a home button and a close button, and for grown-ups the classroom
// switch (behind the grown-ups' check, on and off: see classroom.h; locked on in a run started in
// classroom mode) and the privacy choices (ads/privacy_choices.h, wired in the scene). When the
// scene starts it applies the stored toggles, and on the very first run it creates them.
#pragma once

#include "engine/object.h"
#include "engine/registry.h"

#include <string>

namespace sq {

class SettingPopup : public Component {
  public:
    static constexpr const char* kTypeName = "SettingPopup";
    static void describe(ComponentInfo<SettingPopup>& c);

    ObjRef SettingPanelPopup;
    ObjRef SettingOpenButton;
    ObjRef SettingCloseButton;
    ObjRef HomeButton;
    ObjRef MusicButton;
    std::string MusicOn, MusicOff; // art of the sound-effects toggle
    ObjRef VolumeButton;
    std::string VolumeOn, VolumeOff; // art of the background-music toggle
    ObjRef VibrationButton;
    std::string VibrationOn, VibrationOff; // art of the vibration toggle
    ObjRef ClassroomButton;                // carries a GrownUpsGate that stays inside the game
    std::string ClassroomOn, ClassroomOff; // art of the classroom switch
    ObjRef ClassroomLock;                  // shown when the run locks the mode on...
    ObjRef ClassroomLabel;                 // ...in this label's place

    void settingPanelOpen();
    void settingPanelClose();
    void MusicBtn();
    void VolumeBtn();
    void VibrationBtn();
    void ClassroomBtn();
    void HomeBtn();
    void waitingforSound();
    void BackBtnPress();

    void start() override;

  private:
    void wire(const ObjRef& button, void (SettingPopup::*op)());
    void bringToFront(GameObject& object) const;
    void click() const;
    void setEffectVolumes(float v) const;
    void setMusicVolume(float v) const;
    static void showIcon(const ObjRef& button, const std::string& art);
};

} // namespace sq
