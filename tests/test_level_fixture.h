// test_level_fixture.h: the test level loaded from its scene file in a headless world.
#pragma once

#include "app/components.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/scene_library.h"
#include "engine/world.h"
#include "interaction/draggable_tool.h"
#include "levels/test_level/test_level_main.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace sq::test {

// Loads the test level afresh for each test and gives helpers to advance frames, send pointer
// events in world units, find objects and count trace lines. A pointer event is only pushed to the
// input, so tests run a frame after it.
class TestLevelTest : public ::testing::Test {
  protected:
    TestLevelTest() {
        GameManager::ResetForTests();
        // Static state outlives a test, so it is reset before the scene loads and cleared again in
        // the destructor.
        SoundManager::instance = nullptr;
        registerGameComponents(registry);
        world.input().camera = Camera{2000, 1000}; // 100 px per unit
        world.setSceneLibrary(&library);
        if (auto err = library.openIndex()) ADD_FAILURE() << *err;
        if (auto err = world.loadSceneNow("TestLevel")) ADD_FAILURE() << *err;
        director = static_cast<TestLevelMain*>(world.mainCamera()->get("TestLevelMain"));
    }
    ~TestLevelTest() override { SoundManager::instance = nullptr; }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(1.0f / 60);
    }
    // Adding a half rounds to the nearest frame, so 0.6 s is 36 frames even if the product falls
    // just short.
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    GameObject& object(const char* path) {
        GameObject* o = world.findPath(path);
        if (!o) ADD_FAILURE() << "no " << path;
        return o ? *o : world.nowhere();
    }
    void pointer(PointerAction a, float wx, float wy) {
        const Vec2 s = world.input().camera.worldToScreen(wx, wy);
        world.input().push({a, 0, s.x, s.y});
    }
    int traced(const std::string& line) {
        const auto& ls = world.trace().lines();
        return static_cast<int>(std::count_if(ls.begin(), ls.end(), [&](const std::string& l) {
            // Skips the time stamp and compares all the rest: "1.250 sound effect hit" counts for
            // "sound effect hit", not for "sound effect".
            const auto space = l.find(' ');
            return space != std::string::npos && l.compare(space + 1, std::string::npos, line) == 0;
        }));
    }

    // The world is built from these three, so they must stay declared before it.
    Registry registry;
    RecordingPlatform platform;
    Prefs prefs;
    World world{registry, platform, prefs};
    SceneLibrary library{SQUEAKY_SOURCE_DIR "/assets"};
    TestLevelMain* director = nullptr;
};

} // namespace sq::test
