// front_end_fixture.h: the game's own scene files in a headless world, with the ad service's SDK
// installed (the scripted provider unless a test class gives another), preferences in memory,
// and every process-wide value reset first.
#pragma once

#include "ads/rate_prompt.h"
#include "ads_fixture.h"
#include "app/components.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/scene_library.h"
#include "frontend/loading.h"
#include "frontend/main_menu.h"

#include <cmath>
#include <string>
#include <vector>

namespace sq::test {

// As a grown-up leaves the store after the first launch: policy accepted, ads question answered.
inline void answerGrownUpsQuestions(Prefs& prefs) {
    prefs.setInt("PolicyOff", 100);
    prefs.setInt("ConsentSet", 1);
}

class FrontEndTest : public AdsTest {
  protected:
    explicit FrontEndTest(std::unique_ptr<AdProvider> provider = std::make_unique<ScriptedAds>())
        : AdsTest(std::move(provider), registerGameComponents) {
        GameManager::ResetForTests();
        Loading::ResetForTests();
        _1MainMenu::ResetForTests();
        SoundManager::instance = nullptr;
        BgSoundController::instance = nullptr;
        world.setSceneLibrary(&library);
        if (auto err = library.openIndex()) ADD_FAILURE() << *err;
    }
    ~FrontEndTest() override { BgSoundController::instance = nullptr; }

    void open(const std::string& scene) {
        if (auto err = world.loadSceneNow(scene)) FAIL() << *err;
    }
    // The menu with the ads started (the grown-ups' answers stored) and every format loaded.
    void openMenuWithAdsReady() {
        answerGrownUpsQuestions(prefs);
        open("MainMenu");
        scripted().completeInit();
        frames(1);
        scripted().answer(AdFormat::Interstitial, true);
        scripted().answer(AdFormat::Banner, true);
        frames(1);
    }
    // A request for `scene` through the loading screen, as a caller outside any handler makes it.
    void request(int scene) {
        Loading::LoadingScene(world, scene);
        world.flush();
    }
    GameObject& at(const std::string& path) {
        GameObject* o = world.findPath(path);
        if (!o) ADD_FAILURE() << "no " << path;
        return o ? *o : world.nowhere();
    }
    void tap(const std::string& path) {
        const Vec3 p = at(path).position();
        pointer(PointerAction::Down, p.x, p.y);
        frames(1);
        pointer(PointerAction::Up, p.x, p.y);
        frames(1);
    }
    // Presses the middle of `path`, keeps the finger there for `seconds`, then lets go.
    void hold(const std::string& path, double seconds) {
        const Vec3 p = at(path).position();
        pointer(PointerAction::Down, p.x, p.y);
        frames(static_cast<int>(std::lround(seconds * 60)));
        pointer(PointerAction::Up, p.x, p.y);
        frames(1);
    }
    [[nodiscard]] std::size_t mark() { return world.trace().lines().size(); }
    // Trace lines from `from` on, without their times.
    [[nodiscard]] std::vector<std::string> traced(std::size_t from = 0) {
        std::vector<std::string> out;
        const auto& lines = world.trace().lines();
        for (std::size_t i = from; i < lines.size(); ++i)
            out.push_back(lines[i].substr(lines[i].find(' ') + 1));
        return out;
    }
    [[nodiscard]] int count(const std::string& line, std::size_t from = 0) {
        const auto t = traced(from);
        return static_cast<int>(std::count(t.begin(), t.end(), line));
    }
    // Seconds of the first line reading `line` from `from` on, or -1.
    [[nodiscard]] double timeOf(const std::string& line, std::size_t from = 0) {
        const auto& lines = world.trace().lines();
        for (std::size_t i = from; i < lines.size(); ++i)
            if (lines[i].substr(lines[i].find(' ') + 1) == line) return std::stod(lines[i]);
        return -1;
    }

    SceneLibrary library{std::filesystem::path(SQUEAKY_SOURCE_DIR) / "assets"};
};

} // namespace sq::test
