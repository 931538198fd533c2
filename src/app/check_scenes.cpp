// check_scenes.cpp: builds every scene in turn, each into a world of its own.
#include "app/check_scenes.h"

#include "app/components.h"
#include "engine/prefs.h"
#include "engine/scene_library.h"
#include "engine/world.h"

#include <ostream>

namespace sq {

int checkScenes(const std::filesystem::path& assetsDir, std::ostream& out, std::ostream& errors) {
    SceneLibrary library(assetsDir);
    if (auto err = library.openIndex()) {
        errors << *err << "\n";
        return 2;
    }
    Registry registry;
    registerGameComponents(registry);
    int bad = 0;
    for (const SceneEntry& entry : library.scenes()) {
        RecordingPlatform platform;
        Prefs prefs;
        World world(registry, platform, prefs);
        world.setSceneLibrary(&library);
        if (auto err = library.build(entry, world)) {
            errors << *err << "\n";
            ++bad;
        }
    }
    const std::size_t n = library.scenes().size();
    if (bad) {
        errors << bad << " of " << n << " scenes failed\n";
        return 2;
    }
    out << "checked " << n << " scenes: all good\n";
    return 0;
}

} // namespace sq
