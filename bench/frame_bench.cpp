// frame_bench.cpp: the cost of one frame of the demo room with 300 more sprites, drawn by the
// software renderer at 1280x720: the world's frame, the drawing, and both together.
#include "app/components.h"
#include "engine/scene_library.h"
#include "engine/sdl/display.h"
#include "engine/sdl/sdl_session.h"
#include "engine/world.h"

#include <benchmark/benchmark.h>
#include <random>

namespace sq {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(SQUEAKY_SOURCE_DIR) / "assets";

// Members are built in the order they are declared and destroyed in reverse, so SDL is up before
// the display opens and is shut down only after the display has gone.
struct Room {
    sdl::SdlSession session{true};
    Registry registry;
    RecordingPlatform platform;
    Prefs prefs;
    World world{registry, platform, prefs};
    SceneLibrary library{kAssets};
    std::unique_ptr<sdl::Display> display;

    explicit Room(int extraSprites) {
        registerGameComponents(registry);
        world.setSceneLibrary(&library);
        world.input().camera = Camera{1280, 720};
        // Both calls give a true value on failure, and the scene is not tried when the index could
        // not be opened.
        if (library.openIndex() || world.loadSceneNow("Demo")) throw std::runtime_error("no demo scene");
        std::string why;
        display = sdl::Display::open(
            {true, 1280, 720, false, kAssets / "art"}, [](const std::string&) {}, why);
        if (!display) throw std::runtime_error(why);
        const char* art[] = {"demo/box.svg", "demo/walker.svg", "demo/plant.svg", "demo/balloon.svg"};
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(-8.5f, 8.5f), y(-4.6f, 4.6f), s(0.4f, 0.8f);
        for (int i = 0; i < extraSprites; ++i) {
            GameObject& o = world.create("Extra");
            o.localPosition = {x(rng), y(rng), 0};
            // One factor for both axes keeps each picture's proportions.
            const float k = s(rng);
            o.localScale = {k, k, 1};
            o.sprite.emplace();
            // Image and order repeat at different periods, 4 and 7, so each image turns up in each
            // order. Sprite 9 is the walker (9 % 4 = 1) with order 2.
            o.sprite->image = art[i % 4];
            // The result is dereferenced unchecked, so each path in the list above must name art
            // the library can find.
            o.sprite->rect = *library.artRect(o.sprite->image);
            o.sprite->order = i % 7;
        }
        for (int i = 0; i < 5; ++i)
            step(); // warm the art cache
    }
    // The world moves first, so the picture shows the state of this same frame.
    void step() {
        world.frame(1.0f / 60);
        display->draw(world);
        display->present();
    }
};

// The run with 0 extra sprites is the baseline: subtract it from the run with 300 to get what the
// extra sprites cost.
void FrameWithDrawing(benchmark::State& state) {
    Room room(static_cast<int>(state.range(0)));
    for (auto _ : state)
        room.step();
    // Reported as 1 when the software renderer was used and 0 otherwise; times from different
    // renderers are not comparable.
    state.counters["renderer_software"] = room.display->rendererName() == "software";
}
BENCHMARK(FrameWithDrawing)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The world stands still here, so each iteration draws the same scene.
void DrawingOnly(benchmark::State& state) {
    Room room(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        room.display->draw(room.world);
        room.display->present();
    }
}
BENCHMARK(DrawingOnly)->Arg(300)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The room still opens a display and draws its warm-up frames, but only the world's frame is
// timed.
void WorldFrameOnly(benchmark::State& state) {
    Room room(static_cast<int>(state.range(0)));
    for (auto _ : state)
        room.world.frame(1.0f / 60);
}
BENCHMARK(WorldFrameOnly)->Arg(300)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
} // namespace sq
