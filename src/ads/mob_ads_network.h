// mob_ads_network.h: the game's one advertising service, on an object that outlives every scene.
// It starts the ad provider once the device is online (retrying every 5 s of real time), builds
// every request from the stored consent, keeps a banner at the top, one interstitial loaded from
// a rotating list of ad units, and a rewarded ad whose outcome it reports to the caller.
//
// Each scene that calls it holds a copy (scenes/pieces/ad_service.yaml, with the ad units); the
// first to wake registers as `instance` and persists, later copies remove themselves. It talks to
// the SDK installed in AdSdk::current and delivers the SDK's events from its per-frame hook.
#pragma once

#include "ads/ad_sdk.h"
#include "engine/object.h"
#include "engine/registry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sq {

enum class BannerStatus : std::int32_t { Show = 0, Hide = 1 };
enum class AMPosition : std::int32_t { Top = 0, Bottom = 1 };

class MobAdsNetwork : public Component {
  public:
    static constexpr const char* kTypeName = "MobAdsNetwork";
    static void describe(ComponentInfo<MobAdsNetwork>& c);

    BannerStatus statusOfBanner = BannerStatus::Show; // a banner that finishes loading follows it
    std::string BannerID;                             // ad units: set by the scene
    std::string RewardedVideoId;
    std::string PackageName;                  // the store page of RateUs
    std::vector<std::string> InterstitialIds; // used in rotation
    std::int32_t interstitialCounter = -1;    // the identifier loading or shown; 0 once initialised
    static inline std::shared_ptr<Ad> bannerView;
    static inline std::shared_ptr<Ad> interstitial;
    static inline std::shared_ptr<Ad> rewardedAd;
    bool initialized = false;       // the SDK said initialisation completed
    bool initializedCalled = false; // a retry is waiting
    bool bannerUsed = true;
    bool intersitialUsed = true;
    bool rewardedAdUsed = true;
    static inline MobAdsNetwork* instance = nullptr; // the single service, or nullptr: callers check
    std::function<void()> successAction, failAction; // of the last ShowRewardedAd

    void InitializeAds();
    void InitializeWithTimeDelay();
    AdRequest CreateAdRequest();
    void loadBanner();
    void showBanner();
    void HideBanner();
    void LoadInterstitial(int id);
    void LoadInterstitial();
    void ShowInterstitial();
    void CreateAndLoadRewardedAd();
    void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail);
    void RateUs();
    // Tells the mediated network the stored consent answer, if there is one.
    void UpdateConsentFlag();

    void awake() override;
    void start() override;
    void update(float dt) override;
    [[nodiscard]] std::string validate() const override;
    ~MobAdsNetwork() override;

    static void ResetForTests() {
        instance = nullptr;
        bannerView.reset();
        interstitial.reset();
        rewardedAd.reset();
    }

  private:
    void onInitialized();
    void watchBanner(Ad& ad);
    void watchInterstitial(Ad& ad);
    void watchRewarded(Ad& ad);
    AdSdk* sdk_ = nullptr;      // set on the registered service only
    bool initializing_ = false; // the SDK was asked and has not completed yet
};

} // namespace sq
