// level_bench.cpp: what each level costs. Loading its scene file, warm and cold (goal: under
// 30 ms), one frame of play under the built-in player without drawing (goal: under 0.3 ms), and
// drawing one frame of the room at 1280x720 with SDL's software renderer.
//
//   build-*/squeaky_bench --benchmark_filter=Level
#include "app/components.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/scene_library.h"
#include "engine/sdl/display.h"
#include "engine/sdl/sdl_session.h"
#include "engine/world.h"
#include "frontend/loading.h"
#include "interaction/autoplay.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>

namespace sq {
namespace {

constexpr float kDt = 1.0f / 60;

// A fresh process state and a world on the game's scenes.
struct Game {
    Registry registry;
    RecordingPlatform platform;
    Prefs prefs;
    World world{registry, platform, prefs};
    SceneLibrary library{SQUEAKY_SOURCE_DIR "/assets"};

    Game() {
        GameManager::ResetForTests();
        Loading::ResetForTests();
        SoundManager::instance = nullptr;
        BgSoundController::instance = nullptr;
        registerGameComponents(registry);
        world.trace().keepInMemory(false);
        (void)library.openIndex();
        world.setSceneLibrary(&library);
    }
    explicit Game(std::string scene) : Game() { this->scene = std::move(scene); }
    std::string scene = "Bathroom";
    bool load(benchmark::State& state) {
        if (auto err = world.loadSceneNow(scene)) {
            state.SkipWithError(err->c_str());
            return false;
        }
        return true;
    }
};

void LevelSceneLoad(benchmark::State& state, const char* scene) {
    Game g(scene);
    for (auto _ : state)
        if (!g.load(state)) return;
}
BENCHMARK_CAPTURE(LevelSceneLoad, Bathroom, "Bathroom")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelSceneLoad, Train, "Train")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelSceneLoad, Kitchen, "Kitchen")->Unit(benchmark::kMillisecond);

// The first load of a run: the scene library has read no art sizes yet.
void LevelSceneLoadCold(benchmark::State& state, const char* scene) {
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<Game>(scene);
        state.ResumeTiming();
        if (!g->load(state)) return;
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(LevelSceneLoadCold, Bathroom, "Bathroom")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelSceneLoadCold, Train, "Train")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelSceneLoadCold, Kitchen, "Kitchen")->Unit(benchmark::kMillisecond);

// One frame each: the player's look at the room and the world's frame. The level starts again
// whenever the player has finished it, outside the timing.
void LevelFrameUnderAutoplay(benchmark::State& state, const char* scene) {
    Game g(scene);
    if (!g.load(state)) return;
    auto player = std::make_unique<Autoplay>();
    std::int64_t levels = 0;
    for (auto _ : state) {
        player->step(g.world);
        g.world.frame(kDt);
        if (player->finished()) {
            state.PauseTiming();
            ++levels;
            Loading::ResetForTests();
            if (!g.load(state)) return;
            player = std::make_unique<Autoplay>();
            state.ResumeTiming();
        }
    }
    state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK_CAPTURE(LevelFrameUnderAutoplay, Bathroom, "Bathroom")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20000);
BENCHMARK_CAPTURE(LevelFrameUnderAutoplay, Train, "Train")->Unit(benchmark::kMicrosecond)->Iterations(20000);
BENCHMARK_CAPTURE(LevelFrameUnderAutoplay, Kitchen, "Kitchen")->Unit(benchmark::kMicrosecond)->Iterations(4900);

// Drawing the level a few tasks in (dirt, tools, blinks and pulses on screen) into a 1280x720
// offscreen window with the software renderer; the world's own frame (a few microseconds) is in it.
void LevelDrawSoftware1280x720(benchmark::State& state, const char* scene) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    const sdl::SdlSession session(true);
    std::string error;
    const auto display = sdl::Display::open(
        {.headless = true, .width = 1280, .height = 720, .artDir = SQUEAKY_SOURCE_DIR "/assets/art"},
        [](const std::string&) {}, error);
    if (!display) {
        state.SkipWithError(error.c_str());
        return;
    }
    Game g(scene);
    if (!g.load(state)) return;
    Autoplay player;
    for (int i = 0; i < 60 * 12; ++i) { // a few tasks in: the bathroom's vacuum, the train's tools
        player.step(g.world);
        g.world.frame(kDt);
    }
    display->draw(g.world); // the art is drawn into the cache once
    for (auto _ : state) {
        g.world.frame(kDt); // pulsing dirt changes size from frame to frame, as in play
        display->draw(g.world);
        display->present();
    }
    state.SetLabel(display->rendererName());
}
BENCHMARK_CAPTURE(LevelDrawSoftware1280x720, Bathroom, "Bathroom")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelDrawSoftware1280x720, Train, "Train")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelDrawSoftware1280x720, Kitchen, "Kitchen")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sq
