// mob_ads_network.h: the game's one advertising service, on an object that outlives every scene.
// It starts the ad provider once the device is online (retrying every 5 s of real time), builds
// every request from the stored consent, keeps a banner at the top, one interstitial loaded from
// a rotating list of ad units, and a rewarded ad whose outcome it reports to the caller.
#pragma once

#include "engine/object.h"
#include "engine/registry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sq {

enum class BannerStatus : std::int32_t { Show = 0, Hide = 1 };
enum class AMPosition : std::int32_t { Top = 0, Bottom = 1 };

class MobAdsNetwork : public Component {
public:
    static constexpr const char* kTypeName = "MobAdsNetwork";
    static void describe(ComponentInfo<MobAdsNetwork>& c);

    static inline MobAdsNetwork* instance = nullptr;

    void InitializeAds();
    void loadBanner();
    void showBanner();
    void HideBanner();
    void LoadInterstitial(int id);
    void LoadInterstitial();
    void ShowInterstitial();
    void CreateAndLoadRewardedAd();
    void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail);
    void RateUs();

    void awake() override;
    void start() override;
    ~MobAdsNetwork() override;
};

} // namespace sq
