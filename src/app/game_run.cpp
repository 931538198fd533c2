// game_run.cpp: setting up the world and its services, and the frame loop.
#include "app/game_run.h"

#include "ads/ad_sdk.h"
#include "ads/house_ads.h"
#include "app/autoplay_hook.h"
#include "app/components.h"
#include "app/output_files.h"
#include "app/play_recorder.h"
#include "app/quit_signals.h"
#include "app/script_player.h"
#include "core/classroom.h"
#include "core/game_manager.h"
#include "engine/cache_dir.h"
#include "engine/dump.h"
#include "engine/scene_library.h"
#include "engine/scene_parse_ahead.h"
#include "engine/sdl/display.h"
#include "engine/sdl/events.h"
#include "engine/sdl/font_lookup.h"
#include "engine/sdl/late_libraries.h"
#include "engine/sdl/library_answers.h"
#include "engine/sdl/machine_platform.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/sdl_session.h"
#include "engine/threads.h"
#include "engine/web/page.h"
#include "engine/world.h"
#include "interaction/zone_overlay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <future>
#include <iostream>
#include <string_view>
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

// "WHAT SECONDS.MICROS LIBRARIES": when the first frame reached the screen or the late libraries were
// in, on the wall clock, and which of those libraries were mapped then.
void reportMoment(const char* what) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "%s %lld.%06ld %s\n", what, static_cast<long long>(now.tv_sec), now.tv_nsec / 1000,
                 sdl::lateLibrariesMapped().c_str());
}

// Every file the run may write, checked before anything runs.
std::optional<std::string> checkOutputs(const CommandLine& o, const InputScript& script) {
    for (const std::string* f : {&o.dumpFile, &o.screenshotFile})
        if (!f->empty())
            if (auto err = checkWritable(*f, OutputKind::RegularFile)) return err;
    if (!o.traceFile.empty() && o.traceFile != "-")
        if (auto err = checkWritable(o.traceFile)) return err;
    if (!o.recordFile.empty())
        if (auto err = checkWritable(o.recordFile)) return err;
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
#ifdef __EMSCRIPTEN__
    return web::kStoredDir / "prefs.txt"; // the page keeps the folder in its storage
#endif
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
#ifdef __EMSCRIPTEN__
    return web::kCacheDir; // the page keeps the folder in its storage
#endif
    return headless ? std::filesystem::path() : userCacheDir();
}

// Art baked with the game: SQUEAKY_BAKED_ART names the folder (empty: none); otherwise the data's
// own "baked" folder (installed, and in the page), or the build's where the game runs from its
// build. Headless runs draw without it unless asked, as they do without the art store.
std::filesystem::path bakedArtDir(bool headless, const std::filesystem::path& assetsDir) {
    if (const char* dir = std::getenv("SQUEAKY_BAKED_ART")) return dir;
    if (headless) return {};
    std::error_code ec;
    if (std::filesystem::is_directory(assetsDir / "baked", ec)) return assetsDir / "baked";
#ifdef SQUEAKY_BUILD_BAKED_DIR
    if (assetsDir == SQUEAKY_ASSET_DIR) return SQUEAKY_BUILD_BAKED_DIR;
#endif
    return {};
}

// Baking the art (tools/bake_art.sh): SQUEAKY_BAKE_ART names the folder the run's art goes to;
// SQUEAKY_BAKE_TEXT=0 leaves the text out (the page sets its text in a font of its own).
std::filesystem::path bakeArtInto() {
    const char* dir = std::getenv("SQUEAKY_BAKE_ART");
    return dir ? dir : "";
}

bool bakeText() {
    const char* text = std::getenv("SQUEAKY_BAKE_TEXT");
    return !text || std::string_view(text) != "0";
}

} // namespace

// Everything a run holds, in the order it is made; it goes in the reverse order.
struct GameRun::Parts {
    CommandLine o;
    std::filesystem::path assetsDir;
    // The level files and the first scene parsed on another core meanwhile, until it is loaded.
    std::optional<ParseAhead> parseAhead;
    std::optional<ScriptPlayer> script;
    std::optional<SceneLibrary> library;
    std::optional<QuitSignals> signals; // before anything slow: a signal from here on ends the run as a quit
    std::optional<sdl::SdlSession> session;
    sdl::MachinePlatform platform;
    std::optional<Prefs> prefs;
    // The ad SDK the ad service finds on waking, with the provider --ads chose; it outlives the
    // world, whose service lets go of it when it goes.
    std::optional<AdSdk> ads;
    struct Uninstall {
        ~Uninstall() { AdSdk::current = nullptr; }
    } uninstall;
    std::optional<sdl::MixerAudio> audio; // outlives the world that plays through it
    Registry registry;
    std::optional<World> world;
    std::unique_ptr<sdl::Display> display;
    sdl::EventPump events;
    std::unique_ptr<Autoplayer> autoplayer;
    PlayRecorder recorder;

    // Found while starting: the first scene and the font the game's text is set in.
    const SceneEntry* firstScene = nullptr;
    std::string fontFile, fontFamily;
    // A window starts from what the libraries it loads after its first frame answered last time,
    // when that was kept; they are asked again once they are in, and what they say is kept.
    std::optional<sdl::LibraryAnswers> answers;
    std::future<std::vector<sdl::FontFile>> fontCheck;
    bool answersChecked = false;

    bool reportFirstFrame = false;
    bool soundOpened = false;
    float fixedDt = 0;
    bool endsWithScript = false;
    std::chrono::steady_clock::time_point last;
    long frames = 0;
    bool scriptDone = false;

    // The steps of start(), in its order; a step that fails says why and with which exit status.
    struct Failure {
        std::string why;
        int status = 2;
    };
    using Step = std::optional<Failure>;
    Step readInputScript();
    Step findFirstScene();
    Step openMachine(std::future<std::vector<sdl::FontFile>>& fonts);
    void checkAnswers();
    void keepAnswers();
    void makeWorld();
    Step openDisplay();
    Step loadFirstScene();
    void prepareFrames();
    void afterShown();
};

// Everything that can be checked before the game starts is checked first: a bad line writes
// nothing.
GameRun::Parts::Step GameRun::Parts::readInputScript() {
    InputScript parsed;
    if (!o.inputFile.empty()) {
        std::string text;
        if (auto err = readTextFile(o.inputFile, text)) return Failure{*err};
        ParsedScript ps = parseInputScript(text, o.inputFile);
        if (!ps.error.empty()) return Failure{ps.error};
        parsed = ps.script;
    }
    if (auto err = checkOutputs(o, parsed)) return Failure{*err};
    if (!o.inputFile.empty()) script.emplace(std::move(parsed));
    return std::nullopt;
}

GameRun::Parts::Step GameRun::Parts::findFirstScene() {
    if (auto err = library.emplace(assetsDir).openIndex()) return Failure{*err};
    firstScene = o.scene.empty() ? library->find(0) : library->resolve(o.scene);
    if (!firstScene)
        return Failure{o.scene.empty()
                           ? "no scene with index 0 in " + (assetsDir / "scenes/index.yaml").string()
                           : "no scene '" + o.scene + "' in " + (assetsDir / "scenes/index.yaml").string()};
    return std::nullopt;
}

// The signals, SDL, the game's font and what the machine lets the game do.
GameRun::Parts::Step GameRun::Parts::openMachine(std::future<std::vector<sdl::FontFile>>& fonts) {
    signals.emplace();
    const sdl::SdlSession& sdl = session.emplace(o.headless);
    if (!o.headless && !sdl.videoUp()) return Failure{"cannot start video: " + sdl.error(), 1};
    if (answers) {
        fontFile = answers->fontFile;
        fontFamily = answers->fontFamily;
    } else {
        const sdl::FoundFont font = sdl::chooseFont(fonts.get(), logLine);
        if (font.file.empty()) return Failure{font.error};
        fontFile = font.file;
        fontFamily = font.family;
    }

    platform.network = o.network;
    platform.onlineAfter = o.onlineAfter;
    platform.openLinks = !o.headless; // headless runs only trace them
    platform.verbose = o.verbose;
    if (o.headless || o.repeatable) platform.fixedDay = 20000; // a run must not depend on the day it is made
    return std::nullopt;
}

#ifdef __EMSCRIPTEN__
constexpr bool kWindowIcon = false; // the page has its own
#else
constexpr bool kWindowIcon = true;
#endif

// Headless runs play every sound from the start. A window opens its sound once the mixer's library
// is in, loaded after the first frame; the page, once the first frame is shown (page_run).
sdl::MixerAudio::Opening soundOpening(bool headless) {
#ifdef __EMSCRIPTEN__
    (void)headless;
    return sdl::MixerAudio::Opening::Later;
#else
    return headless ? sdl::MixerAudio::Opening::Now : sdl::MixerAudio::Opening::Soon;
#endif
}

// The stores the world reads (preferences, ads, sound) and the world itself.
void GameRun::Parts::makeWorld() {
    prefs.emplace(prefsPath(o), logLine);
    AdSdk::current = &ads.emplace(std::make_unique<HouseAds>(o.ads, assetsDir / "art"));
    audio.emplace(assetsDir / "sounds", logLine, soundOpening(o.headless));
    for (const std::string& problem : registerGameComponents(registry, assetsDir))
        logLine(problem);
    World& w = world.emplace(registry, platform, *prefs);
    if (o.seed) w.random().seed(*o.seed);
    w.setSceneLibrary(&*library);
    w.trace().keepInMemory(true);

    w.audio().setSink(&*audio);
    // Classroom mode: asked for on the command line, or left on by a grown-up.
    if (o.kiosk)
        w.lockKiosk(); // for this run, whatever is stored or switched inside
    else
        w.setKiosk(Classroom::stored(w));
}

GameRun::Parts::Step GameRun::Parts::openDisplay() {
    const sdl::DisplaySettings settings{
        .headless = o.headless,
        .width = o.windowW,
        .height = o.windowH,
        .fullscreen = (o.fullscreen || world->kiosk()) && !o.headless,
        .artDir = assetsDir / "art",
        .throttleArt = !o.headless, // headless pictures are exact at every screenshot
        .cacheDir = artCacheDir(o.headless),
        .fontFile = fontFile,
        .picturesVersion = answers ? answers->picturesVersion : "",
        .textVersion = answers ? answers->textVersion : "",
        .iconFile = kWindowIcon ? assetsDir / "art/icon/squeaky.svg" : "",
        .redrawChanges = !o.headless,
        .bakedDir = bakedArtDir(o.headless, assetsDir),
        .bakeInto = bakeArtInto(),
        .bakeText = bakeText(),
    };
    std::string why;
    display = sdl::Display::open(settings, logLine, why);
    if (!display) return Failure{why, 1};
    const sdl::PixelSize win = display->windowSize();
    world->input().camera = Camera{static_cast<float>(win.w), static_cast<float>(win.h)};
    return std::nullopt;
}

// The first scene, then the trace of its loading and the recording asked for.
GameRun::Parts::Step GameRun::Parts::loadFirstScene() {
    if (auto err = world->loadSceneNow(firstScene->name)) return Failure{*err};

    if (!o.traceFile.empty()) {
        std::FILE* out = o.traceFile == "-" ? stdout : std::fopen(o.traceFile.c_str(), "w");
        if (!out) return Failure{"cannot write " + o.traceFile};
        for (const std::string& line : world->trace().lines())
            std::fprintf(out, "%s\n", line.c_str());
        std::fflush(out);
        world->trace().setOutput(out, out != stdout);
    }
    world->trace().keepInMemory(false); // long runs stream; nothing needs the lines in memory

    if (!o.recordFile.empty()) {
        const std::string from = "recorded from --scene " + firstScene->name + " --seed " +
                                 std::to_string(o.seed.value_or(World::kDefaultSeed)) + " --window " +
                                 std::to_string(o.windowW) + "x" + std::to_string(o.windowH);
        if (auto err = recorder.open(o.recordFile, from)) return Failure{*err};
    }
    return std::nullopt;
}

// The autoplayer and how the frames are timed and counted.
void GameRun::Parts::prepareFrames() {
    if (o.autoplay) {
        autoplayer = makeAutoplayer(o.noise, o.seed.value_or(World::kDefaultSeed));
        if (!autoplayer) logLine("--autoplay: this build has no player yet; running without one");
    }

    fixedDt = o.fixedDt.value_or(o.headless ? 1.0f / 60 : 0.0f);
    endsWithScript = script && !o.seconds && !o.frames;
    last = std::chrono::steady_clock::now();
}

// Once a window has shown its first frame: the libraries it was drawn without, then the sound that
// waited for them. Headless runs load them at once; the page has them linked and opens its sound
// itself.
void GameRun::Parts::afterShown() {
#ifndef __EMSCRIPTEN__
    if (o.headless || answersChecked) return;
    sdl::loadLateLibrariesSoon();
    if (answers && !fontCheck.valid())
        fontCheck = std::async(std::launch::async, sdl::fontFiles, sdl::kGameFontFamilies);
    if (!sdl::lateLibrariesIn()) return;
    if (!soundOpened) {
        soundOpened = true;
        audio->open();
        display->lateLibrariesIn();
        if (reportFirstFrame) reportMoment("late-libraries");
    }
    checkAnswers();
#endif
}

// A run that ends before the libraries came in still keeps their answers for the next start.
void GameRun::Parts::keepAnswers() {
#ifndef __EMSCRIPTEN__
    if (o.headless || answersChecked || frames == 0) return;
    sdl::loadLateLibrariesNow();
    if (answers && !fontCheck.valid()) fontCheck = std::async(std::launch::deferred, sdl::fontFiles, sdl::kGameFontFamilies);
    if (fontCheck.valid()) fontCheck.wait();
    checkAnswers();
#endif
}

// What the libraries say now, kept for the next start when it is not what this one began with.
void GameRun::Parts::checkAnswers() {
    std::string family = fontFamily, file = fontFile;
    if (answers) {
        if (fontCheck.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
        const sdl::FoundFont font = sdl::chooseFont(fontCheck.get(), logLine);
        family = font.family;
        file = font.file;
    }
    answersChecked = true;
    if (file.empty()) return;
    const sdl::LibraryAnswers now = sdl::askLibraries(family, file);
    if (now.picturesVersion.empty() || now.textVersion.empty() || (answers && *answers == now)) return;
    if (!sdl::writeLibraryAnswers(artCacheDir(o.headless), now) && o.verbose)
        logLine("cannot keep the libraries' answers in " + artCacheDir(o.headless).string());
}

GameRun::GameRun() : p_(std::make_unique<Parts>()) {}
GameRun::~GameRun() = default;

std::unique_ptr<GameRun> GameRun::start(const CommandLine& o, const std::filesystem::path& assetsDir,
                                        int& status) {
    status = 0;
    auto run = std::unique_ptr<GameRun>(new GameRun());
    Parts& p = *run->p_;
    p.o = o;
    p.assetsDir = assetsDir;
    const auto failed = [&status](const Parts::Failure& f) {
        status = fail(f.why, f.status);
        return nullptr;
    };
#ifndef __EMSCRIPTEN__ // the page has its font in its own files
    if (!o.headless) p.answers = sdl::readLibraryAnswers(artCacheDir(o.headless));
#endif
    // fontconfig takes a few milliseconds to read its configuration: meanwhile the rest starts.
    std::future<std::vector<sdl::FontFile>> fonts;
    if (!p.answers)
        fonts = std::async(kHaveThreads ? std::launch::async : std::launch::deferred, sdl::fontFiles,
                           sdl::kGameFontFamilies);
    // bench/startup.sh asks when the first frame reached the screen, on the wall clock, and when
    // each step of the start before it ended.
    const char* report = std::getenv("SQUEAKY_REPORT_FIRST_FRAME");
    p.reportFirstFrame = report && *report == '1';
    const auto ended = [&p](const char* step) {
        if (p.reportFirstFrame) reportMoment(step);
    };
    ended("step-launch");
    p.parseAhead.emplace(assetsDir, o.scene);
    if (auto f = p.readInputScript()) return failed(*f);
    if (auto f = p.findFirstScene()) return failed(*f);
    ended("step-index");
    p.parseAhead->scene(p.firstScene->file);
    if (auto f = p.openMachine(fonts)) return failed(*f);
    ended("step-machine");
    p.makeWorld();
    ended("step-world");
    if (auto f = p.openDisplay()) return failed(*f);
    ended("step-display");
    if (auto f = p.loadFirstScene()) return failed(*f);
    ended("step-scene");
    p.parseAhead.reset();
    p.prepareFrames();
    return run;
}

bool GameRun::frame(int& status, bool shown) {
    Parts& p = *p_;
    const CommandLine& o = p.o;
    World& world = *p.world;
    sdl::Display& display = *p.display;
    status = 0;
    if (o.frames && p.frames >= *o.frames) return false;
    if (o.seconds && world.time().unscaledTime >= *o.seconds - 1e-4) return false;
    if (p.endsWithScript && p.scriptDone) return false;

    if (!display.headless()) p.events.pump(world, display);
    if (QuitSignals::raised()) world.quit();
    if (world.quitRequested()) return false;
    if (p.script) {
        if (auto err = p.script->beforeFrame(world)) {
            status = fail(*err);
            return false;
        }
        // The frame that routes the last events still runs; the one after it does not.
        p.scriptDone = p.script->finished();
    }
    if (world.quitRequested()) return false;
    if (p.autoplayer) p.autoplayer->beforeFrame(world);
    p.recorder.beforeFrame(world);

    float dt = p.fixedDt;
    const auto now = std::chrono::steady_clock::now();
    if (dt <= 0) dt = std::min(0.1f, std::chrono::duration<float>(now - p.last).count());
    p.last = now;
    world.frame(dt);
    ++p.frames;
    if (o.showZones) showZones(world);

    // Headless, nobody sees the frames: past the first, draw only those a screenshot is taken of.
    std::vector<ScriptOutput> outputs;
    if (p.script) outputs = p.script->takeOutputs();
    const bool shot = std::any_of(outputs.begin(), outputs.end(),
                                  [](const ScriptOutput& s) { return s.kind == ActionKind::Screenshot; });
    shown = (shown && !display.headless()) || p.frames == 1;
    if (shown || shot) display.draw(world);
    for (const ScriptOutput& out : outputs) {
        const auto err =
            out.kind == ActionKind::Dump ? writeDump(world, out.file) : writeScreenshot(display, out.file);
        if (err) {
            status = fail(*err, 1);
            return false;
        }
    }
    if (shown) display.present();
    if (p.frames == 1 && p.reportFirstFrame) reportMoment("first-frame");
    if (shown) p.afterShown();
    if (!world.lastError().empty()) {
        status = fail(world.lastError());
        return false;
    }
    return !world.quitRequested();
}

void GameRun::show() {
    p_->display->draw(*p_->world);
    p_->display->present();
}

bool GameRun::paced() const {
    return p_->display->headless() || p_->display->vsync();
}

const Prefs& GameRun::prefs() const {
    return *p_->prefs;
}

std::uint64_t GameRun::storedPictures() const {
    return p_->display->storedPictures();
}

void GameRun::openSound() {
    p_->audio->open();
}

int GameRun::finish() {
    p_->keepAnswers();
    const Parts& p = *p_;
    if (!p.o.dumpFile.empty())
        if (auto err = writeDump(*p.world, p.o.dumpFile)) return fail(*err, 1);
    if (!p.o.screenshotFile.empty()) {
        p.display->draw(*p.world); // the world has not changed since the last frame shown
        if (auto err = writeScreenshot(*p.display, p.o.screenshotFile)) return fail(*err, 1);
    }
    return 0;
}

int runGame(const CommandLine& o, const std::filesystem::path& assetsDir) {
    int status = 0;
    const std::unique_ptr<GameRun> run = GameRun::start(o, assetsDir, status);
    if (!run) return status;
    for (;;) {
        const auto began = std::chrono::steady_clock::now();
        if (!run->frame(status)) break;
        if (!run->paced()) // no vsync to pace us: about 60 frames a second
            std::this_thread::sleep_until(began + std::chrono::microseconds(16667));
    }
    return status != 0 ? status : run->finish();
}

} // namespace sq
