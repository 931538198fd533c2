// level_scene_fixture.h: a real level's scene file (the bathroom's, the kitchen's, the train's), loaded
// with every real component into a world without a window, a finger to play it with and the built-in player.
#pragma once

#include "app/components.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/scene_library.h"
#include "engine/world.h"
#include "frontend/loading.h"
#include "interaction/autoplay.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace sq::test {

// The text of one of the game's scene files, named under assets/ ("scenes/kitchen.yaml",
// "levels/train/scene.yaml").
inline std::string sceneFileText(const std::string& file) {
    std::ifstream in(SQUEAKY_SOURCE_DIR "/assets/" + file);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// What building a scene's text into a fresh world of the game's components says: nothing when
// the scene is whole, else its first fault, with `file:line`.
inline std::optional<std::string> buildSceneText(const std::string& text, const std::string& file) {
    Registry registry;
    registerGameComponents(registry);
    RecordingPlatform platform;
    Prefs prefs;
    World world(registry, platform, prefs);
    SceneLibrary library(SQUEAKY_SOURCE_DIR "/assets");
    return library.buildText(text, file, world);
}

class LevelScene : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60;

    LevelScene(const char* scene, const char* directorType)
        : directorType_(directorType), world(registry, platform, prefs),
          library(SQUEAKY_SOURCE_DIR "/assets") {
        GameManager::ResetForTests();
        Loading::ResetForTests();
        SoundManager::instance = nullptr;
        BgSoundController::instance = nullptr;
        registerGameComponents(registry);
        world.input().camera = Camera{1778, 1000}; // 100 px per unit
        if (auto err = library.openIndex()) ADD_FAILURE() << *err;
        world.setSceneLibrary(&library);
        if (auto err = world.loadSceneNow(scene)) ADD_FAILURE() << *err;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(kDt);
    }
    void seconds(float s) { frames(static_cast<int>(std::lround(s / kDt))); }
    // The built-in player, until `done` holds or the time is up.
    template <class Done> bool autoplayUntil(float most, Done done) {
        for (int i = 0; i < static_cast<int>(most / kDt); ++i) {
            if (done()) return true;
            player.step(world);
            world.frame(kDt);
        }
        return done();
    }

    void pointer(PointerAction a, Vec2 at) {
        const Vec2 s = world.input().camera.worldToScreen(at.x, at.y);
        world.input().push({a, 0, s.x, s.y});
    }
    void press(Vec2 at) {
        pointer(PointerAction::Down, at);
        frames(1);
    }
    // Moves the held finger to `to` in a straight line over `secs`.
    void dragTo(Vec2 from, Vec2 to, float secs) {
        const int n = std::max(1, static_cast<int>(std::lround(secs / kDt)));
        for (int i = 1; i <= n; ++i) {
            const float k = static_cast<float>(i) / static_cast<float>(n);
            pointer(PointerAction::Move, {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
            frames(1);
        }
    }
    void release(Vec2 at) {
        pointer(PointerAction::Up, at);
        frames(1);
    }
    void tap(Vec2 at) {
        press(at);
        release(at);
    }

    [[nodiscard]] GameObject& obj(const std::string& path) {
        GameObject* o = world.findPath(path);
        if (!o) ADD_FAILURE() << "no " << path;
        return o ? *o : world.nowhere();
    }
    [[nodiscard]] static Vec2 centre(const GameObject& o) {
        return o.collider ? o.colliderBounds().center() : Vec2{o.position().x, o.position().y};
    }
    [[nodiscard]] Component& director() {
        Component* c = obj("Main Camera").get(directorType_);
        if (!c) throw std::runtime_error(std::string("the level's director is gone: ") + directorType_);
        return *c;
    }
    [[nodiscard]] int counter(const std::string& field) {
        return std::get<int>(director().type().field(field)->get(director()));
    }
    [[nodiscard]] int traced(const std::string& what) {
        const auto& ls = world.trace().lines();
        return static_cast<int>(std::count_if(
            ls.begin(), ls.end(), [&](const std::string& l) { return l.find(what) != std::string::npos; }));
    }

    const char* directorType_;
    Registry registry;
    RecordingPlatform platform;
    Prefs prefs;
    World world;
    SceneLibrary library;
    Autoplay player;
};

// A level's scene loaded outside a fixture test, for a test that looks at several levels in turn.
struct LoadedLevel : LevelScene {
    LoadedLevel(const char* scene, const char* director) : LevelScene(scene, director) {}
    void TestBody() override {}
    using LevelScene::autoplayUntil;
    using LevelScene::dragTo;
    using LevelScene::frames;
    using LevelScene::obj;
    using LevelScene::press;
    using LevelScene::release;
    using LevelScene::seconds;
    using LevelScene::tap;
    using LevelScene::world;
};

class BathroomScene : public LevelScene {
  protected:
    BathroomScene() : LevelScene("Bathroom", "BathRoomMain") {}
};

} // namespace sq::test
