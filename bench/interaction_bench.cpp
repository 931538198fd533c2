// interaction_bench.cpp: frame time of the test level while the sponge is dragged over dirt,
// and of a whole autoplayed run. Goal: under 0.3 ms of CPU per frame with 50 pieces of dirt.
#include "app/components.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/scene_library.h"
#include "engine/world.h"
#include "interaction/autoplay.h"
#include "levels/test_level/test_level_main.h"
#include "levels/test_level/test_level_main.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <limits>
#include <memory>

namespace sq {
namespace {

struct Level {
    Registry registry;
    RecordingPlatform platform;
    Prefs prefs;
    World world{registry, platform, prefs};
    SceneLibrary library{SQUEAKY_SOURCE_DIR "/assets"};

    Level() {
        GameManager::ResetForTests();
        registerGameComponents(registry);
        world.trace().keepInMemory(false);
        world.setSceneLibrary(&library);
        if (library.openIndex() || world.loadSceneNow("TestLevel")) std::abort();
    }
    void push(PointerAction a, float x, float y) {
        const Vec2 s = world.input().camera.worldToScreen(x, y);
        world.input().push({a, 0, s.x, s.y});
    }
};

// The level's three smudges plus 47 more on a grid across the room, all live and all named for
// the sponge, which is held and circles over them: every frame tests 50 pieces for overlap and
// fades those under the sponge.
void BM_TestLevelFrameDuringDrag(benchmark::State& state) {
    Level level;
    World& w = level.world;
    GameObject* smudges = w.findPath("Smudges");
    const GameObject& model = *w.findPath("Smudges/Smudge 1");
    std::vector<GameObject*> pieces{w.findPath("Smudges/Smudge 1"), w.findPath("Smudges/Smudge 2"),
                                    w.findPath("Smudges/Smudge 3")};
    for (int i = 0; pieces.size() < 50; ++i) {
        GameObject& d = w.create("Smudge", smudges);
        d.localPosition = {-7.5f + static_cast<float>(i % 10) * 1.6f, -4 + static_cast<float>(i / 10) * 1.9f,
                           0};
        d.sprite = model.sprite;
        d.collider = model.collider;
        d.collider->enabled = true;
        w.addComponent<TestCollision>(d).MyObjectName = "Sponge";
        pieces.push_back(&d);
    }
    w.frame(1.0f / 60);
    // The level would retire the sponge after three pieces; here it must go on rubbing.
    static_cast<TestLevelMain*>(w.mainCamera()->get("TestLevelMain"))->CleanedCount =
        std::numeric_limits<int>::min() / 2;
    level.push(PointerAction::Down, -6, -3);
    w.frame(1.0f / 60);
    float t = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        t += 1.0f / 60;
        level.push(PointerAction::Move, 3.5f * std::cos(t), 1.5f * std::sin(t * 1.3f));
        w.frame(1.0f / 60);
        if (++frames % 120 == 0) { // bring back what was cleaned, outside the measurement
            state.PauseTiming();
            for (GameObject* d : pieces) {
                d->collider->enabled = true;
                d->sprite->color.a = 1;
            }
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_TestLevelFrameDuringDrag)->Unit(benchmark::kMicrosecond);

// A whole run of the test level under autoplay: load, play to the next arrow. Reports the mean
// frame time (player step and world frame together).
void BM_TestLevelUnderAutoplay(benchmark::State& state) {
    std::int64_t frames = 0;
    for (auto _ : state) {
        Level level;
        Autoplay player;
        for (int i = 0; i < 60 * 60 && !player.finished(); ++i, ++frames) {
            player.step(level.world);
            level.world.frame(1.0f / 60);
        }
        if (!player.finished()) state.SkipWithError("autoplay did not finish the test level");
    }
    state.SetItemsProcessed(frames);
    state.counters["per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TestLevelUnderAutoplay)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sq
