// main_menu.cpp: the main menu's start-up, buttons, popups and back key.
//
// The input lock GameManager::ForUI is shared by every scene: a handler that opens a popup or
// starts the scene change tests it and sets it; the handler that closes the popup clears it.
#include "frontend/main_menu.h"

#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "engine/world.h"
#include "frontend/loading.h"

#include <string>

namespace sq {

namespace {

// The play button's resting place is given in pixels of a 1920 x 1080 menu layout, read at 108 to
// a unit (1080 of them span the 10-unit design height): (-41, -261) lands at (-0.38, -2.42), the
// bottom middle of the menu, below the title, clear of the corner buttons and the ad banner.
constexpr float kCanvasPixel = 1.0f / 108;
constexpr Vec3 kPlayHome{-41 * kCanvasPixel, -261 * kCanvasPixel, 0};
constexpr float kPlayArriveSeconds = 1.0f;
constexpr Vec3 kPlayPulseScale{0.9f, 0.9f, 1};
constexpr float kPlayPulseSeconds = 0.8f;
constexpr float kPlayWaitSeconds = 1.0f; // lets "lets play" be heard before the screen changes
constexpr int kSceneAfterPlay = 1;

} // namespace

void _1MainMenu::describe(ComponentInfo<_1MainMenu>& c) {
    c.field("PlayBtn", &_1MainMenu::PlayBtn)
        .field("PrivacyPopup", &_1MainMenu::PrivacyPopup)
        .field("PolicyBtn", &_1MainMenu::PolicyBtn)
        .field("PolicyOkBtn", &_1MainMenu::PolicyOkBtn)
        .field("RateusBtn", &_1MainMenu::RateusBtn)
        .field("GooglePackage", &_1MainMenu::GooglePackage)
        .field("ExitPopup", &_1MainMenu::ExitPopup)
        .field("YesBtn", &_1MainMenu::YesBtn)
        .field("NoBtn", &_1MainMenu::NoBtn)
        .field("PrivacyPolicyUrl", &_1MainMenu::PrivacyPolicyUrl)
        .field("HomePageUrl", &_1MainMenu::HomePageUrl)
        .op("PlayBtnPress", &_1MainMenu::PlayBtnPress)
        .op("forLoadingScene", &_1MainMenu::forLoadingScene)
        .op("PolicyBtnPress", &_1MainMenu::PolicyBtnPress)
        .op("PolicyOkBtnPress", &_1MainMenu::PolicyOkBtnPress)
        .op("RateUs", &_1MainMenu::RateUs)
        .op("YesBtnPress", &_1MainMenu::YesBtnPress)
        .op("NoBtnPress", &_1MainMenu::NoBtnPress)
        .op("VisitWebsite", &_1MainMenu::VisitWebsite)
        .op("VisitWebsitePolicy", &_1MainMenu::VisitWebsitePolicy);
}

void _1MainMenu::start() {
    GooglePackageLoc = GooglePackage;
    GameManager::Instance().ForUI = false;
    // Both stay in force for the whole run: no dimming while a child plays, one finger at a time.
    world().platform().setScreenSleep(false);
    world().setMultiTouch(false);

    World& w = world();
    w.addClickListener(*PlayBtn, *this, [this] { PlayBtnPress(); });
    w.addClickListener(*PolicyBtn, *this, [this] { PolicyBtnPress(); });
    w.addClickListener(*PolicyOkBtn, *this, [this] { PolicyOkBtnPress(); });
    w.addClickListener(*RateusBtn, *this, [this] { RateUs(); });
    w.addClickListener(*YesBtn, *this, [this] { YesBtnPress(); });
    w.addClickListener(*NoBtn, *this, [this] { NoBtnPress(); });

    startIntro();
    firstRun();
}

void _1MainMenu::update(float /*dt*/) {
    if (!world().input().backReleased()) return;
    GameManager& gm = GameManager::Instance();
    if (gm.ForUI) return; // a popup or the scene change owns the input
    if (isPolicy) return; // the privacy-policy gate must be answered first
    // Under the consent question, an ad or any other panel, the exit popup would open unseen and
    // take the next press meant for the panel.
    if (world().modalShowing()) return;
    gm.ForUI = true;
    buttonClick();
    ExitPopup->setActive(true);
}

void _1MainMenu::PlayBtnPress() {
    GameManager& gm = GameManager::Instance();
    if (gm.ForUI) return; // a second tap during the wait, or a popup is open
    gm.ForUI = true;
    if (SoundManager* s = SoundManager::current()) s->PlayEffect(s->LetsPlay);
    forLoadingScene();
}

void _1MainMenu::forLoadingScene() {
    World& w = world();
    w.scheduler().after(kPlayWaitSeconds, TimeKind::Game, gameObject().id(), [&w] {
        GameManager::Instance().ForUI = false;
        w.tweens().killAll();
        Loading::LoadingScene(w, kSceneAfterPlay);
    });
}

void _1MainMenu::PolicyBtnPress() {
    GameManager& gm = GameManager::Instance();
    if (gm.ForUI) return;
    gm.ForUI = true;
    buttonClick();
    PrivacyPopup->setActive(true);
}

void _1MainMenu::PolicyOkBtnPress() {
    GameManager::Instance().ForUI = false;
    buttonClick();
    PrivacyPopup->setActive(false);
}

void _1MainMenu::RateUs() {
    buttonClick();
    world().openLink(storePageLink(GooglePackageLoc));
}

void _1MainMenu::YesBtnPress() {
    buttonClick();
    world().quit();
}

void _1MainMenu::NoBtnPress() {
    buttonClick();
    ExitPopup->setActive(false);
    GameManager::Instance().ForUI = false;
}

void _1MainMenu::VisitWebsite() {
    buttonClick();
    world().openLink(HomePageUrl);
}

void _1MainMenu::VisitWebsitePolicy() {
    buttonClick();
    world().openLink(PrivacyPolicyUrl);
}

void _1MainMenu::buttonClick() const {
    SoundManager::Click();
}

void _1MainMenu::startIntro() const {
    // The steps hold the button by reference, not the menu, so they never reach a menu that has gone.
    Tweens& tweens = world().tweens();
    const ObjRef button = PlayBtn;
    tweens.moveLocal(*button, kPlayHome, kPlayArriveSeconds).onComplete([&tweens, button] {
        if (GameObject* b = button.get())
            tweens.scale(*b, kPlayPulseScale, kPlayPulseSeconds).setLoops(-1, LoopType::Yoyo);
    });
}

void _1MainMenu::firstRun() const {
    Prefs& prefs = world().prefs();
    const std::int32_t isFirst = prefs.getInt(pref::kIsFirst);
    world().log(std::to_string(isFirst));
    if (isFirst != 0) return;
    prefs.setInt(pref::kIsFirst, 1);
    prefs.setInt(pref::kLevel1, 1);
    world().log("setting");
}

} // namespace sq
