// main_menu.h: the main menu, scene 0. It wires the menu's buttons, brings the play button in
// and keeps it bouncing, runs the first-run step, and offers play (through the loading screen),
// the privacy popup, the exit popup on the back key, the store page and two web pages.
#pragma once

#include "ads/ads_consent.h"
#include "engine/object.h"
#include "engine/registry.h"

#include <string>

namespace sq {

class _1MainMenu : public Component {
public:
    static constexpr const char* kTypeName = "_1MainMenu";
    static void describe(ComponentInfo<_1MainMenu>& c);

    ObjRef PlayBtn;      // play; also what the intro moves and pulses
    ObjRef PrivacyPopup; // hidden until the privacy button is pressed
    ObjRef PolicyBtn;
    ObjRef PolicyOkBtn;
    ObjRef RateusBtn;
    std::string GooglePackage; // the game's package name in the store, set in the scene
    // Copy of GooglePackage taken at every start; the store link is built from it.
    static inline std::string GooglePackageLoc;
    ObjRef ExitPopup; // hidden until the back key is released
    ObjRef YesBtn;
    ObjRef NoBtn;
    // True while the privacy-policy gate covers the menu: the gate's own flag, which only it writes.
    static inline bool& isPolicy = AdsConsent::gateShowing;

    // Web addresses, set in the scene.
    std::string PrivacyPolicyUrl;
    std::string HomePageUrl;

    void PlayBtnPress();
    void forLoadingScene();
    void PolicyBtnPress();
    void PolicyOkBtnPress();
    void RateUs();
    void YesBtnPress();
    void NoBtnPress();
    void VisitWebsite();
    void VisitWebsitePolicy();

    void start() override;
    void update(float dt) override;

    static void ResetForTests() {
        GooglePackageLoc.clear();
        isPolicy = false;
    }

private:
    void buttonClick() const;
    void startIntro() const;
    void firstRun() const;
};

} // namespace sq
