// engine_bench.cpp: the runtime alone, with no drawing: one frame of a busy world (500 objects,
// 200 of them with colliders overlapping in places, 100 live tweens) and loading a 500-object
// scene file.
#include "engine/registry.h"
#include "engine/scene_library.h"
#include "engine/world.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

namespace sq {
namespace {

// Counts the trigger events it gets, so the pairs are really delivered.
class Toucher : public Component {
public:
    static constexpr const char* kTypeName = "Toucher";
    static void describe(ComponentInfo<Toucher>& c) { c.field("touches", &Toucher::touches); }
    int touches = 0;
    void onTriggerStay(GameObject&) override { ++touches; }
};

// The generator has a fixed seed, so each run lays out the same world and timings from different
// builds can be compared.
void BusyFrame(benchmark::State& state) {
    Registry registry;
    registry.add<Toucher>();
    RecordingPlatform platform;
    Prefs prefs;
    World world(registry, platform, prefs);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-8.5f, 8.5f), y(-4.5f, 4.5f);
    // The index decides the load: 0 to 199 get a sprite, a collider and a Toucher, 200 to 299 a
    // sprite and a tween, and 300 to 499 a sprite alone.
    for (int i = 0; i < 500; ++i) {
        GameObject& o = world.create("o" + std::to_string(i));
        o.localPosition = {x(rng), y(rng), 0};
        o.sprite.emplace();
        if (i < 200) {
            o.collider.emplace();
            o.collider->size = {0.8f, 0.8f};
            world.addComponent<Toucher>(o);
        }
        // A duration of 1000 with -1 loops is there to keep these tweens running however many
        // iterations are timed; the liveTweens counter shows whether they did.
        if (i >= 200 && i < 300)
            world.tweens().move(o, {x(rng), y(rng), 0}, 1000).setLoops(-1, LoopType::Yoyo);
    }
    // One frame runs untimed, so work done only on the first frame stays out of the result.
    world.frame(1.0f / 60);
    for (auto _ : state) world.frame(1.0f / 60);
    // Both counters are read after the loop, so they describe the world as the last frame left it.
    state.counters["liveTweens"] = static_cast<double>(world.tweens().liveCount());
    state.counters["pairs"] = static_cast<double>(world.physics().pairs().size());
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);

void LoadSceneOf500Objects(benchmark::State& state) {
    // The process id in the name keeps two benchmark runs at the same time from writing into, or
    // deleting, each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("squeaky-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "art");
    std::ofstream(dir / "art/dot.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="-50 -50 100 100"><circle r="40"/></svg>)";
    std::ofstream(dir / "scenes/index.yaml") << "scenes:\n  - {index: 0, name: Big, file: big.yaml}\n";
    {
        // The stream lives in its own block so that it is flushed and closed before the library
        // reads the file.
        std::ofstream f(dir / "scenes/big.yaml");
        f << "objects:\n";
        // 50 groups with 9 children each make 50 + 450 = 500 objects. Group 23, for example, sits
        // at x = 3 - 5 = -2 and y = 2 - 2 = 0.
        for (int g = 0; g < 50; ++g) {
            f << "  - name: Group" << g << "\n    position: [" << (g % 10) - 5 << ", " << (g / 10) - 2 << ", 0]\n    children:\n";
            for (int i = 0; i < 9; ++i)
                f << "      - name: Dot" << i << "\n        position: [0." << i << ", 0, 0]\n"
                  << "        sprite: {image: dot.svg, order: " << i << "}\n"
                  << "        collider: {box: [0.5, 0.5], enabled: " << (i % 2 ? "true" : "false") << "}\n";
        }
    }
    Registry registry;
    RecordingPlatform platform;
    Prefs prefs;
    World world(registry, platform, prefs);
    SceneLibrary library(dir);
    // A true result means failure. The timed loop then runs no iterations, and control still
    // reaches the removal of the directory below.
    if (library.openIndex()) state.SkipWithError("no index");
    world.setSceneLibrary(&library);
    for (auto _ : state) {
        if (auto err = world.loadSceneNow(0)) state.SkipWithError(err->c_str());
        world.frame(1.0f / 60); // frees the scene it replaced
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(LoadSceneOf500Objects)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sq
