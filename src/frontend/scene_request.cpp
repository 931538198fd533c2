// scene_request.cpp: the request for a scene change through the loading screen.
#include "engine/world.h"
#include "frontend/level_sticker.h"
#include "frontend/loading.h"

namespace sq {

namespace {
constexpr std::int32_t kSceneAfterLevel = 2; // the level choice a finished level leads to
} // namespace

void Loading::LoadingScene(World& world, std::int32_t sceneNumber) {
    // Only a level's next arrow asks for the level choice after a level: the scene being left is
    // finished, and its card gets its sticker.
    if (sceneNumber == kSceneAfterLevel) LevelSticker::award(world, world.scene().name);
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
