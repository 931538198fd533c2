// game_run.cpp: setting up the world and its services, and the frame loop.
#include "app/game_run.h"

#include "ads/ad_sdk.h"
#include "ads/house_ads.h"
#include "app/autoplay_hook.h"
#include "app/components.h"
#include "app/output_files.h"
#include "app/quit_signals.h"
#include "app/script_player.h"
#include "core/classroom.h"
#include "core/game_manager.h"
#include "engine/cache_dir.h"
#include "engine/dump.h"
#include "engine/scene_library.h"
#include "engine/sdl/display.h"
#include "engine/sdl/events.h"
#include "engine/sdl/font_lookup.h"
#include "engine/sdl/machine_platform.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/sdl_session.h"
#include "engine/world.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <future>
#include <iostream>
#include <thread>

namespace sq {

namespace {

int fail(const std::string& why, int status = 2) {
    std::fprintf(stderr, "squeaky: %s\n", why.c_str());
    return status;
}

void logLine(const std::string& line) {
    std::fprintf(stderr, "squeaky: %s\n", line.c_str());
}

void reportPresent() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "first-frame %lld.%06ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec / 1000);
}

// Every file the run may write, checked before anything runs.
std::optional<std::string> checkOutputs(const CommandLine& o, const InputScript& script) {
    for (const std::string* f : {&o.dumpFile, &o.screenshotFile})
        if (!f->empty())
            if (auto err = checkWritable(*f, OutputKind::RegularFile)) return err;
    if (!o.prefsFile.empty())
        if (auto err = checkWritable(o.prefsFile)) return err;
    if (!o.traceFile.empty() && o.traceFile != "-")
        if (auto err = checkWritable(o.traceFile)) return err;
    for (const ScriptAction& a : script.actions)
        if (!a.file.empty())
            if (auto err = checkWritable(a.file, OutputKind::RegularFile))
                return script.file + ":" + std::to_string(a.line) + ": " + *err;
    return std::nullopt;
}

std::optional<std::string> writeDump(const World& world, const std::string& file) {
    // The input lock is the game's, not the engine's: it joins the dump here.
    const std::string forUI = GameManager::Instance().ForUI ? "true" : "false";
    return writeFileAtomically(file, dumpJson(world, {{"forUI", forUI}}) + "\n");
}

std::optional<std::string> writeScreenshot(const sdl::Display& display, const std::string& file) {
    std::string png;
    if (auto err = display.screenshotPng(png)) return file + ": " + *err;
    return writeFileAtomically(file, png);
}

// The preferences file: --prefs, or prefs.txt in the user's data folder (moved there from the
// folder earlier versions used), or none.
std::filesystem::path prefsPath(const CommandLine& o) {
    if (!o.prefsFile.empty()) return o.prefsFile;
    const std::filesystem::path dir = sdl::userDataDir();
    if (dir.empty()) {
        logLine("no user data folder: preferences are kept for this run only");
        return {};
    }
    if (auto err = sdl::moveOldPrefs(dir, "prefs.txt")) logLine(*err);
    return dir / "prefs.txt";
}

// Rasterized art kept between runs: SQUEAKY_CACHE names the folder (empty: none); otherwise the
// user's cache folder, except headless, where a run never depends on or changes what earlier runs
// left behind unless it asks to.
std::filesystem::path artCacheDir(bool headless) {
    if (const char* dir = std::getenv("SQUEAKY_CACHE")) return dir;
    return headless ? std::filesystem::path() : userCacheDir();
}

} // namespace

int runGame(const CommandLine& o, const std::filesystem::path& assetsDir) {
    // fontconfig takes a few milliseconds to read its configuration: meanwhile the rest starts.
    std::future<std::vector<sdl::FontFile>> fonts =
        std::async(std::launch::async, sdl::fontFiles, sdl::kGameFontFamilies);
    // Everything that can be checked before the game starts is checked first: a bad line
    // writes nothing.
    std::optional<ScriptPlayer> script;
    InputScript parsed;
    if (!o.inputFile.empty()) {
        std::string text;
        if (auto err = readTextFile(o.inputFile, text)) return fail(*err);
        ParsedScript p = parseInputScript(text, o.inputFile);
        if (!p.error.empty()) return fail(p.error);
        parsed = p.script;
    }
    if (auto err = checkOutputs(o, parsed)) return fail(*err);
    if (!o.inputFile.empty()) script.emplace(std::move(parsed));

    SceneLibrary library(assetsDir);
    if (auto err = library.openIndex()) return fail(*err);
    const SceneEntry* entry = o.scene.empty() ? library.find(0) : library.resolve(o.scene);
    if (!entry)
        return fail(o.scene.empty()
                        ? "no scene with index 0 in " + (assetsDir / "scenes/index.yaml").string()
                        : "no scene '" + o.scene + "' in " + (assetsDir / "scenes/index.yaml").string());

    const QuitSignals signals; // before anything slow: a signal from here on ends the run as a quit
    sdl::SdlSession session(o.headless);
    if (!o.headless && !session.videoUp()) return fail("cannot start video: " + session.error(), 1);
    const sdl::FoundFont font = sdl::chooseFont(fonts.get(), logLine);
    if (font.file.empty()) return fail(font.error);

    sdl::MachinePlatform platform;
    platform.network = o.network;
    platform.onlineAfter = o.onlineAfter;
    platform.openLinks = !o.headless; // headless runs only trace them
    platform.verbose = o.verbose;
    if (o.headless) platform.fixedDay = 20000; // a run must not depend on the day it is made

    Prefs prefs(prefsPath(o), logLine);
    // The ad SDK the ad service finds on waking, with the provider --ads chose; it outlives the
    // world, whose service lets go of it when it goes.
    AdSdk ads(std::make_unique<HouseAds>(o.ads, assetsDir / "art"));
    AdSdk::current = &ads;
    const struct Uninstall {
        ~Uninstall() { AdSdk::current = nullptr; }
    } uninstall;
    sdl::MixerAudio audio(assetsDir / "sounds", logLine); // outlives the world that plays through it
    Registry registry;
    registerGameComponents(registry);
    World world(registry, platform, prefs);
    if (o.seed) world.random().seed(*o.seed);
    world.setSceneLibrary(&library);
    world.trace().keepInMemory(true);

    world.audio().setSink(&audio);
    // Classroom mode: asked for on the command line, or left on by a grown-up.
    world.setKiosk(o.kiosk || Classroom::stored(world));

    std::string why;
    const auto display = sdl::Display::open(
        {o.headless, o.windowW, o.windowH, (o.fullscreen || world.kiosk()) && !o.headless, assetsDir / "art",
         !o.headless, artCacheDir(o.headless), font.file, assetsDir / "art/icon/squeaky.svg", !o.headless},
        logLine, why);
    if (!display) return fail(why, 1);
    sdl::EventPump events;
    const sdl::PixelSize win = display->windowSize();
    world.input().camera = Camera{static_cast<float>(win.w), static_cast<float>(win.h)};

    if (auto err = world.loadSceneNow(entry->name)) return fail(*err);

    if (!o.traceFile.empty()) {
        std::FILE* out = o.traceFile == "-" ? stdout : std::fopen(o.traceFile.c_str(), "w");
        if (!out) return fail("cannot write " + o.traceFile);
        for (const std::string& line : world.trace().lines())
            std::fprintf(out, "%s\n", line.c_str());
        std::fflush(out);
        world.trace().setOutput(out, out != stdout);
    }
    world.trace().keepInMemory(false); // long runs stream; nothing needs the lines in memory

    std::unique_ptr<Autoplayer> autoplayer;
    if (o.autoplay) {
        autoplayer = makeAutoplayer();
        if (!autoplayer) logLine("--autoplay: this build has no player yet; running without one");
    }

    // bench/startup.sh asks when the first frame reached the screen, on the wall clock.
    const char* report = std::getenv("SQUEAKY_REPORT_FIRST_FRAME");
    const bool reportFirstFrame = report && *report == '1';
    const float fixedDt = o.fixedDt.value_or(o.headless ? 1.0f / 60 : 0.0f);
    const bool endsWithScript = script && !o.seconds && !o.frames;
    auto last = std::chrono::steady_clock::now();
    long frames = 0;
    bool scriptDone = false;
    for (;;) {
        if (o.frames && frames >= *o.frames) break;
        if (o.seconds && world.time().unscaledTime >= *o.seconds - 1e-4) break;
        if (endsWithScript && scriptDone) break;

        if (!display->headless()) events.pump(world, *display);
        if (QuitSignals::raised()) world.quit();
        if (world.quitRequested()) break;
        if (script) {
            if (auto err = script->beforeFrame(world)) return fail(*err);
            // The frame that routes the last events still runs; the one after it does not.
            scriptDone = script->finished();
        }
        if (world.quitRequested()) break;
        if (autoplayer) autoplayer->beforeFrame(world);

        float dt = fixedDt;
        const auto now = std::chrono::steady_clock::now();
        if (dt <= 0) dt = std::min(0.1f, std::chrono::duration<float>(now - last).count());
        last = now;
        world.frame(dt);
        ++frames;

        // Headless, nobody sees the frames: past the first, draw only those a screenshot is taken of.
        std::vector<ScriptOutput> outputs;
        if (script) outputs = script->takeOutputs();
        const bool shot = std::any_of(outputs.begin(), outputs.end(),
                                      [](const ScriptOutput& s) { return s.kind == ActionKind::Screenshot; });
        const bool shown = !display->headless() || frames == 1;
        if (shown || shot) display->draw(world);
        for (const ScriptOutput& out : outputs) {
            const auto err = out.kind == ActionKind::Dump ? writeDump(world, out.file)
                                                          : writeScreenshot(*display, out.file);
            if (err) return fail(*err, 1);
        }
        if (shown) display->present();
        if (frames == 1 && reportFirstFrame) reportPresent();
        if (!world.lastError().empty()) return fail(world.lastError());
        if (world.quitRequested()) break;
        if (!display->headless() && !display->vsync()) // no vsync to pace us: about 60 frames a second
            std::this_thread::sleep_until(now + std::chrono::microseconds(16667));
    }

    if (!o.dumpFile.empty())
        if (auto err = writeDump(world, o.dumpFile)) return fail(*err, 1);
    if (!o.screenshotFile.empty()) {
        display->draw(world); // the world has not changed since the last frame shown
        if (auto err = writeScreenshot(*display, o.screenshotFile)) return fail(*err, 1);
    }
    return 0;
}

} // namespace sq
