// ads_consent.cpp: the policy gate and the consent panel.
#include "ads/ads_consent.h"

#include "ads/mob_ads_network.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "engine/world.h"

namespace sq {

namespace {
constexpr std::int32_t kPolicyAccepted = 100;

bool policyAccepted(const World& world) {
    return world.prefs().getInt(pref::kPolicyOff) == kPolicyAccepted;
}

// The main menu blocks its back key while the gate shows.
void setMenuPolicy(bool showing) {
    AdsConsent::gateShowing = showing;
}

void startAds() {
    if (!MobAdsNetwork::instance) return;
    MobAdsNetwork::instance->InitializeAds();
    MobAdsNetwork::instance->showBanner();
}
} // namespace

// ---- Policy gate -----------------------------------------------------------------------------

void AdsConsent::describe(ComponentInfo<AdsConsent>& c) {
    c.field("PolicyButton", &AdsConsent::PolicyButton).op("ButtonTapped", &AdsConsent::ButtonTapped);
}

void AdsConsent::start() {
    // Included pieces come first in a scene; the gate must lie over the whole menu to hold it.
    world().bringToFront(gameObject());
    // Consent is never assumed: "ConsentSet" is written by the consent panel's answer alone, and
    // until then every request asks for ads that are not personalised.
    world().addClickListener(*PolicyButton, *this, [this] { ButtonTapped(); });
    if (policyAccepted(world())) {
        gameObject().setActive(false);
        startAds();
        setMenuPolicy(false);
    } else {
        setMenuPolicy(true);
    }
}

void AdsConsent::ButtonTapped() {
    if (policyAccepted(world())) return; // accepted before: the gate is not up
    world().prefs().setInt(pref::kPolicyOff, kPolicyAccepted);
    gameObject().setActive(false);
    setMenuPolicy(false);
    startAds();
}

// ---- Consent panel ---------------------------------------------------------------------------

void ConcentAndPolicy::describe(ComponentInfo<ConcentAndPolicy>& c) {
    c.field("consentPanel", &ConcentAndPolicy::consentPanel)
        .field("privacyPanel", &ConcentAndPolicy::privacyPanel)
        .op("Accept", &ConcentAndPolicy::Accept)
        .op("Decline", &ConcentAndPolicy::Decline)
        .op("ShowPrivacy", &ConcentAndPolicy::ShowPrivacy)
        .op("PrivacyOkay", &ConcentAndPolicy::PrivacyOkay);
}

void ConcentAndPolicy::awake() {
    world().bringToFront(gameObject()); // over the menu that includes it (the gate goes over both)
}

void ConcentAndPolicy::start() {
    if (world().prefs().hasKey(pref::kConsentSet)) {
        if (MobAdsNetwork::instance && policyAccepted(world())) MobAdsNetwork::instance->InitializeAds();
        consentPanel->setActive(false);
    } else {
        consentPanel->setActive(true);
    }
}

void ConcentAndPolicy::Accept() {
    world().prefs().setInt(pref::kConsentSet, 1);
    consentPanel->setActive(false);
    answered();
}

void ConcentAndPolicy::Decline() {
    world().prefs().setInt(pref::kConsentSet, 0);
    consentPanel->setActive(false);
    answered();
}

void ConcentAndPolicy::answered() const {
    if (!MobAdsNetwork::instance) return;
    // Ads start only once the privacy policy has been accepted at the gate. Either way the answer
    // reaches the mediated network: InitializeAds passes it on, also when the ads run already.
    if (policyAccepted(world()))
        MobAdsNetwork::instance->InitializeAds();
    else
        MobAdsNetwork::instance->UpdateConsentFlag();
}

// The privacy page opens and closes with a click like every other button; the Accept and the
// Decline click through the grown-ups' check they ask first.
void ConcentAndPolicy::ShowPrivacy() {
    SoundManager::Click();
    privacyPanel->setActive(true);
}

void ConcentAndPolicy::PrivacyOkay() {
    SoundManager::Click();
    privacyPanel->setActive(false);
}

} // namespace sq
