// loading.cpp: the loading screen. A picture travels across, the bar fills in 5 s of game time,
// the banner shows on every visit and, on marked visits, an interstitial is asked for at 0.4;
// then the requested scene replaces this one.
#include "frontend/loading.h"

#include "ads/mob_ads_network.h"
#include "core/game_manager.h"
#include "engine/world.h"

#include <algorithm>

namespace sq {

namespace {
constexpr float kFillSeconds = 5;                  // the bar, empty to full, in game time
constexpr float kFillPerSecond = 1 / kFillSeconds; // of the bar
constexpr float kAdAt = 0.4f;                      // of the bar: the interstitial is asked for 2 s in
constexpr Vec3 kPictureEnd{-1.64f, 0.33f, 0};      // the travelling picture arrives as the bar fills
} // namespace

void Loading::describe(ComponentInfo<Loading>& c) {
    c.field("LoadingText", &Loading::LoadingText)
        .field("LoadingAdText", &Loading::LoadingAdText)
        .field("TranMove", &Loading::TranMove)
        .field("isLoading", &Loading::isLoading)
        .field("Bar", &Loading::Bar);
}

void Loading::start() {
    world().tweens().move(*TranMove, kPictureEnd, kFillSeconds);
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->showBanner();
    if (world().online() && LoadingAd) LoadingAdText->setActive(true);
    else LoadingText->setActive(true);
    AdsDisplayed = false;
    isLoading = true;
}

void Loading::update(float dt) {
    if (!Bar->sprite) return;
    float& fill = Bar->sprite->fill;
    if (!isLoading || fill >= 1) return;
    fill = std::clamp(fill + dt * kFillPerSecond, 0.0f, 1.0f);
    if (fill >= kAdAt && !AdsDisplayed) {
        AdsDisplayed = true;
        if (LoadingAd && MobAdsNetwork::instance) MobAdsNetwork::instance->ShowInterstitial();
    }
    if (fill == 1.0f) {
        isLoading = false;
        world().tweens().killAll();
        GameManager::Instance().ForUI = false;
        world().loadScene(SceneToLoad);
    }
}

} // namespace sq
