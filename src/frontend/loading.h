// loading.h: the loading screen between scenes, and the request that leads into it.
// Every change through the loading screen starts with Loading::LoadingScene(world, n): it records
// the target, switches to the scene named "Loading" once the running handler returns, and marks
// every second request of the process as one that shows an interstitial.
#pragma once

#include "engine/object.h"
#include "engine/registry.h"

#include <cstdint>

namespace sq {

class World;

class Loading : public Component {
public:
    static constexpr const char* kTypeName = "Loading";
    static void describe(ComponentInfo<Loading>& c);

    // Process-wide request, written before the switch takes place.
    static inline std::int32_t SceneToLoad = 0;
    static inline bool LoadingAd = false;
    static inline std::int32_t CounterforDisplayAds = 0;
    static inline bool AdsDisplayed = false;

    static void LoadingScene(World& world, std::int32_t sceneNumber);
    static void ResetForTests() {
        SceneToLoad = 0;
        LoadingAd = false;
        CounterforDisplayAds = 0;
        AdsDisplayed = false;
    }

    // The loading screen itself.
    ObjRef LoadingText;
    ObjRef LoadingAdText;
    ObjRef TranMove;
    bool isLoading = false;
    ObjRef Bar;

    void start() override;
    void update(float dt) override;
};

} // namespace sq
