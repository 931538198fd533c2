// scene_request.cpp: the request for a scene change through the loading screen.
#include "frontend/loading.h"

#include "engine/world.h"

namespace sq {

void Loading::LoadingScene(World& world, std::int32_t sceneNumber) {
    SceneToLoad = sceneNumber;
    world.loadScene(std::string("Loading")); // takes place after the running handler returns
    CounterforDisplayAds += 1;
    if (CounterforDisplayAds == 2) {
        CounterforDisplayAds = 0;
        LoadingAd = true;
    } else {
        LoadingAd = false;
    }
}

} // namespace sq
