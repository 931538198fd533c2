// ads_calling_script.cpp: the ad test panel's buttons and counters.
#include "ads/ads_calling_script.h"

#include "ads/mob_ads_network.h"
#include "engine/world.h"

#include <string>

namespace sq {

// Connects the test panel's buttons to the shared ad service and keeps a tally of rewarded
// outcomes. The operations registered here forward to MobAdsNetwork::instance and do nothing to
// the ads while there is none. ShowRewardedAd passes two callbacks that lead back to
// RewardSuccessfull and RewardFailed, which raise a counter and write it to its label.
void AdsCallingScript::describe(ComponentInfo<AdsCallingScript>& c) {
    c.field("success", &AdsCallingScript::success)
        .field("fails", &AdsCallingScript::fails)
        .field("successCount", &AdsCallingScript::successCount)
        .field("failCOunt", &AdsCallingScript::failCOunt)
        .op("InitializeAds", &AdsCallingScript::InitializeAds)
        .op("ShowIntersitial", &AdsCallingScript::ShowIntersitial)
        .op("ShowBanner", &AdsCallingScript::ShowBanner)
        .op("HideBanner", &AdsCallingScript::HideBanner)
        .op("ShowRewardedAd", &AdsCallingScript::ShowRewardedAd)
        .op("RewardSuccessfull", &AdsCallingScript::RewardSuccessfull)
        .op("RewardFailed", &AdsCallingScript::RewardFailed);
}

void AdsCallingScript::InitializeAds() {
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->InitializeAds();
    // Only the label goes back to zero: with success at 3 it shows 0, and the next reward shows 4.
    if (successCount->text) successCount->text->text = "0"; // the counters keep their values
    if (failCOunt->text) failCOunt->text->text = "0";
}

void AdsCallingScript::ShowIntersitial() {
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->ShowInterstitial();
}

void AdsCallingScript::ShowBanner() {
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->showBanner();
}

void AdsCallingScript::HideBanner() {
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->HideBanner();
}

void AdsCallingScript::ShowRewardedAd() {
    if (!MobAdsNetwork::instance) return;
    // The outcome may come after this panel's scene is gone: reach the panel through its object.
    const ObjRef panel(&gameObject());
    // Builds a callback holding the object reference and the method to call, not `this`. When it
    // runs, it looks up the object and then its component, and does nothing if either is missing.
    const auto reach = [panel](void (AdsCallingScript::*outcome)()) {
        return [panel, outcome] {
            if (const GameObject* o = panel.get())
                if (AdsCallingScript* self = o->get<AdsCallingScript>()) (self->*outcome)();
        };
    };
    MobAdsNetwork::instance->ShowRewardedAd(reach(&AdsCallingScript::RewardSuccessfull),
                                            reach(&AdsCallingScript::RewardFailed));
}

void AdsCallingScript::RewardSuccessfull() {
    // The count rises even when the label has no text to show it.
    success += 1;
    if (successCount->text) successCount->text->text = std::to_string(success);
}

void AdsCallingScript::RewardFailed() {
    fails += 1;
    if (failCOunt->text) failCOunt->text->text = std::to_string(fails);
}

} // namespace sq
