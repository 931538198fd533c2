// ads_calling_script.h: the ad test panel. Its buttons drive the ad service by hand and it counts
// the rewarded outcomes on two labels (scene "AdsTest").
#pragma once

#include "engine/object.h"
#include "engine/registry.h"

#include <cstdint>

namespace sq {

class AdsCallingScript : public Component {
  public:
    static constexpr const char* kTypeName = "AdsCallingScript";
    static void describe(ComponentInfo<AdsCallingScript>& c);

    std::int32_t success = 0;
    std::int32_t fails = 0;
    ObjRef successCount; // text label showing `success`
    ObjRef failCOunt;    // text label showing `fails`

    void InitializeAds();
    void ShowIntersitial();
    void ShowBanner();
    void HideBanner();
    void ShowRewardedAd();
    void RewardSuccessfull();
    void RewardFailed();
};

} // namespace sq
