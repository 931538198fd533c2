// scene_check.cpp: a scene from arbitrary text, through the game's own loader and frame loop.
#include "app/components.h"
#include "core/game_manager.h"
#include "engine/registry.h"
#include "engine/scene_library.h"
#include "engine/world.h"
#include "error_shape.h"
#include "frontend/loading.h"
#include "input_checks.h"

namespace sq::fuzz {

std::optional<std::string> checkSceneText(std::string_view text) {
    // The game's process-wide state starts fresh, as in a new run.
    GameManager::ResetForTests();
    Loading::ResetForTests();

    Registry registry;
    registerGameComponents(registry);
    RecordingPlatform platform;
    Prefs prefs;
    World world(registry, platform, prefs);
    SceneLibrary library(SQUEAKY_ASSET_DIR);
    world.setSceneLibrary(&library);
    // With the index, components that switch scenes reach the game's real ones.
    (void)library.openIndex();

    if (const auto error = library.buildText(text, "fuzz.yaml", world)) {
        if (!namesFileAndLine(*error)) return "error without file:line: " + *error;
        if (!world.roots().empty()) return "a refused scene left objects behind: " + *error;
        return std::nullopt;
    }
    world.beginScene(99, "Fuzz");
    for (int i = 0; i < 20 && !world.quitRequested(); ++i)
        world.frame(1.0f / 60);
    return std::nullopt;
}

} // namespace sq::fuzz
