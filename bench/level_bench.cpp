// level_bench.cpp: what each level costs. Loading its scene file, warm and cold (goal: under
// 30 ms), one frame of play under the built-in player without drawing (goal: under 0.3 ms), and
// drawing one frame of the room at 1280x720 with SDL's software renderer, whole (as headless
// pictures are) and redrawing only what changed (as a window does; goal: 0.8 ms in the bathroom),
// a frame under the open settings panel (goal: 0.1 ms); the kitchen's frames while it pours and
// bakes (goal: under 0.3 ms) and its whole level under the player (goal: under 1 s).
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
BENCHMARK_CAPTURE(LevelFrameUnderAutoplay, Kitchen, "Kitchen")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(4900);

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

// As a window draws with the software renderer: only the rectangles where something changed.
std::unique_ptr<sdl::Display> openChangesOnly(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    auto display = sdl::Display::open(
        {.headless = true,
         .width = 1280,
         .height = 720,
         .artDir = SQUEAKY_SOURCE_DIR "/assets/art",
         .redrawChanges = true},
        [](const std::string&) {}, error);
    if (!display) state.SkipWithError(error.c_str());
    return display;
}

// A busy frame of play: the player at work, the dirt pulsing, the tool moving.
void LevelDrawChangesOnly1280x720(benchmark::State& state, const char* scene) {
    const sdl::SdlSession session(true);
    const auto display = openChangesOnly(state);
    if (!display) return;
    Game g(scene);
    if (!g.load(state)) return;
    Autoplay player;
    for (int i = 0; i < 60 * 12; ++i) {
        player.step(g.world);
        g.world.frame(kDt);
        display->draw(g.world);
    }
    double pixels = 0;
    for (auto _ : state) {
        player.step(g.world);
        g.world.frame(kDt);
        display->draw(g.world);
        display->present();
        pixels += static_cast<double>(display->lastDrawnPixels());
    }
    state.counters["drawn px"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(LevelDrawChangesOnly1280x720, Bathroom, "Bathroom")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(LevelDrawChangesOnly1280x720, Kitchen, "Kitchen")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(LevelDrawChangesOnly1280x720, Train, "Train")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

// The level choice with the settings panel open: the game stands still under it.
void SettingsPanelFrame(benchmark::State& state) {
    const sdl::SdlSession session(true);
    const auto display = openChangesOnly(state);
    if (!display) return;
    Game g("Selection");
    if (!g.load(state)) return;
    GameObject* button = g.world.findPath("SettingPopup/SettingButton");
    if (!button) {
        state.SkipWithError("no settings button");
        return;
    }
    g.world.frame(kDt);
    g.world.clickButton(*button);
    for (int i = 0; i < 120; ++i) { // the panel comes in and settles
        g.world.frame(kDt);
        display->draw(g.world);
    }
    double pixels = 0;
    for (auto _ : state) {
        g.world.frame(kDt);
        display->draw(g.world);
        display->present();
        pixels += static_cast<double>(display->lastDrawnPixels());
    }
    state.counters["drawn px"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
}
BENCHMARK(SettingsPanelFrame)->Unit(benchmark::kMicrosecond);

// The kitchen's baking, one frame each without drawing: while the dough pours into the bowl (the
// bowl's and the spoon's dough change size every frame), and while the oven bakes (the button
// turns, the dough browns). Each pour or bake starts again, outside the timing, when it is over.
struct Baking : Game {
    Baking() : Game("Kitchen") {}
    Component* director = nullptr;
    bool start(benchmark::State& state) {
        Loading::ResetForTests();
        if (!load(state)) return false;
        world.input().camera = Camera{1778, 1000};
        world.findPath("OvenBGMiniGame")->setActive(true);
        director = world.mainCamera()->get("KitchenMain");
        return director != nullptr;
    }
    [[nodiscard]] bool flag(const char* field) const {
        return std::get<bool>(director->type().field(field)->get(*director));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(kDt);
    }
    void tap(const char* path) {
        const Vec2 at = world.findPath(path)->colliderBounds().center();
        const Vec2 s = world.input().camera.worldToScreen(at.x, at.y);
        world.input().push({PointerAction::Down, 0, s.x, s.y});
        world.frame(kDt);
        world.input().push({PointerAction::Up, 0, s.x, s.y});
        world.frame(kDt);
    }
    bool startPour(benchmark::State& state) {
        if (!start(state)) return false;
        world.call(*director, "doughAppearInBowal");
        frames(62); // onto the bowl and tipped
        return flag("StartFilling");
    }
    bool startBake(benchmark::State& state) {
        if (!start(state)) return false;
        world.call(*director, "doughMoveInOven");
        frames(96); // the bowl is in the oven
        tap("OvenBGMiniGame/OpenDoor");
        tap("OvenBGMiniGame/OvenButten");
        return world.findPath("OvenBGMiniGame/OvenLight")->activeSelf();
    }
};

void KitchenFrameWhilePouring(benchmark::State& state) {
    Baking b;
    if (!b.startPour(state)) return state.SkipWithError("the pour did not start");
    for (auto _ : state) {
        b.world.frame(kDt);
        if (!b.flag("StartFilling")) {
            state.PauseTiming();
            if (!b.startPour(state)) return state.SkipWithError("the pour did not start again");
            state.ResumeTiming();
        }
    }
}
BENCHMARK(KitchenFrameWhilePouring)->Unit(benchmark::kMicrosecond)->Iterations(2400);

void KitchenFrameWhileBaking(benchmark::State& state) {
    Baking b;
    if (!b.startBake(state)) return state.SkipWithError("the bake did not start");
    for (auto _ : state) {
        b.world.frame(kDt);
        if (!b.world.findPath("OvenBGMiniGame/OvenLight")->activeSelf()) {
            state.PauseTiming();
            if (!b.startBake(state)) return state.SkipWithError("the bake did not start again");
            state.ResumeTiming();
        }
    }
}
BENCHMARK(KitchenFrameWhileBaking)->Unit(benchmark::kMicrosecond)->Iterations(1800);

// The whole kitchen under the built-in player, headless and without drawing, from its start to
// the request for the level choice (goal: under 1 s of wall time).
void KitchenWholeLevelAutoplayed(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<Game>("Kitchen");
        Loading::ResetForTests();
        if (!g->load(state)) return;
        Autoplay player;
        state.ResumeTiming();
        int frames = 0;
        while (Loading::SceneToLoad != 2 && frames++ < 60 * 300) {
            player.step(g->world);
            g->world.frame(kDt);
        }
        if (Loading::SceneToLoad != 2) return state.SkipWithError("the player did not finish the kitchen");
        state.counters["game seconds"] = static_cast<double>(frames) * kDt;
    }
}
BENCHMARK(KitchenWholeLevelAutoplayed)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace sq
