// display.cpp: window, renderer, HiDPI output size, fullscreen and screenshots.
#include "engine/sdl/display.h"

#include "engine/sdl/library_tables.h"
#include "engine/sdl/renderer_choice.h"
#include "engine/sdl/scene_painter.h"
#include "engine/sdl/window_watch.h"
#include "engine/world.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace sq::sdl {

namespace {
// Held upright, the screen shows only this: a tablet turning on its side, no words.
constexpr const char* kTurnPicture = "ui/turn_device.svg";
} // namespace

struct Display::Impl {
    DisplaySettings settings;
    LogFn log;
    std::unique_ptr<WindowWatch> watch; // outlives the window it watches, to hear its last errors
    WindowPtr window;
    SurfacePtr target; // headless without an offscreen driver: the renderer draws here
    RendererPtr renderer;
    std::unique_ptr<PixelStore> store; // outlives the caches that queue writes to it
    std::unique_ptr<PixelStore> bakeStore;
    std::unique_ptr<BakedArt> baked;
    std::vector<BakedSize> bakedSizes; // listed as the display goes
    std::unique_ptr<ArtCache> art;
    std::unique_ptr<TextCache> text;
    std::unique_ptr<ParticleArt> particles;
    std::unique_ptr<ScenePainter> painter;
    bool fullscreen = false;
    bool iconSet = false;
    bool software = false; // the software renderer: art can be copied onto its surface directly
    // In the page, the software renderer draws on a surface at the canvas's own pixels (the
    // window's surface would be at CSS pixels, a quarter of the canvas at a pixel ratio of 2),
    // and present() puts it on the canvas.
    bool pageCanvas = false;
};

namespace {

// The game's icon in the title bar and the task switcher; a window without one still plays.
void setIcon(Display::Impl& d) {
    d.iconSet = true;
    if (d.settings.iconFile.empty() || !d.window) return;
    const PictureLibrary* img = pictures();
    SDL_RWops* rw = SDL_RWFromFile(d.settings.iconFile.c_str(), "rb");
    const SurfacePtr icon(rw && img ? img->LoadSizedSVG_RW(rw, 128, 128) : nullptr);
    if (rw) SDL_RWclose(rw);
    if (icon)
        SDL_SetWindowIcon(d.window.get(), icon.get());
    else
        d.log("icon " + d.settings.iconFile.string() + ": " + IMG_GetError());
}

// A graphics device node of any kind; without one, OpenGL can only be drawn by the CPU.
bool gpuDevicePresent() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", ec);
}

// The GL_RENDERER string of an OpenGL renderer's context ("llvmpipe (LLVM 15.0.6, 256 bits)"),
// or nothing for a renderer of another kind.
std::optional<std::string> glRendererString(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const std::string_view name = info.name ? info.name : "";
    if (!name.starts_with("opengl")) return std::nullopt;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    if (!text) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(text));
}

bool openWindow(Display::Impl& d, std::string& error) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (d.settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    d.window.reset(SDL_CreateWindow("Squeaky", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    d.settings.width, d.settings.height, flags));
    if (!d.window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    d.watch = std::make_unique<WindowWatch>(d.window.get());
    SDL_SetWindowMinimumSize(d.window.get(), 320, 180);
    if (pictureLibraryIfIn()) setIcon(d); // otherwise once the picture library is in
    return true;
}

#ifdef __EMSCRIPTEN__
// The canvas's size in its own pixels: its CSS size times the device's pixel ratio.
PixelSize canvasPixels() {
    PixelSize s;
    emscripten_get_canvas_element_size("#canvas", &s.w, &s.h);
    return s;
}

// A surface at the canvas's pixels and the software renderer on it.
bool openCanvasTarget(Display::Impl& d, std::string& error) {
    const PixelSize px = canvasPixels();
    d.target.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, px.w), std::max(1, px.h), 32,
                                                  SDL_PIXELFORMAT_BGR888));
    if (d.target) d.renderer.reset(SDL_CreateSoftwareRenderer(d.target.get()));
    if (!d.renderer) error = std::string("cannot create a renderer for the page: ") + SDL_GetError();
    return d.renderer != nullptr;
}
#endif

// SDL's software renderer on the window's own surface, with no OpenGL behind it.
bool openSoftware(Display::Impl& d, std::string& error) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!d.window && !openWindow(d, error)) return false;
#ifdef __EMSCRIPTEN__
    d.pageCanvas = true;
    return openCanvasTarget(d, error);
#else
    d.renderer.reset(SDL_CreateRenderer(d.window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!d.renderer) error = std::string("cannot create a renderer: ") + SDL_GetError();
    return d.renderer != nullptr;
#endif
}

bool openWindowed(Display::Impl& d, std::string& error) {
    const char* forced = std::getenv("SQUEAKY_RENDERER");
    RendererFacts facts{forced ? forced : "", gpuDevicePresent(), std::nullopt};
    d.fullscreen = d.settings.fullscreen;
    if (chooseRenderer(facts) == RendererKind::Software) return openSoftware(d, error);
    if (!openWindow(d, error)) return false;
    d.renderer.reset(
        SDL_CreateRenderer(d.window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!d.renderer) return openSoftware(d, error);
    const std::optional<std::string> gl = glRendererString(d.renderer.get());
    facts.glRenderer = gl ? std::string_view(*gl) : std::string_view("not OpenGL");
    if (chooseRenderer(facts) == RendererKind::Accelerated) return true;
    // OpenGL on the CPU: a new window without it, so that none of it stays loaded.
    d.log("renderer: OpenGL here is " + *gl + ", drawing with the software renderer instead");
    d.renderer.reset();
    d.watch.reset();
    d.window.reset();
    return openSoftware(d, error);
}

// Headless: the software renderer always, for pictures that are the same on every machine.
bool openHeadless(Display::Impl& d, std::string& error) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        d.window.reset(
            SDL_CreateWindow("Squeaky", 0, 0, d.settings.width, d.settings.height, SDL_WINDOW_HIDDEN));
        if (d.window) d.renderer.reset(SDL_CreateRenderer(d.window.get(), -1, SDL_RENDERER_SOFTWARE));
        if (d.renderer) return true;
        d.window.reset();
    }
    d.target.reset(
        SDL_CreateRGBSurfaceWithFormat(0, d.settings.width, d.settings.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (d.target) d.renderer.reset(SDL_CreateSoftwareRenderer(d.target.get()));
    if (!d.renderer) {
        error = std::string("cannot create an offscreen renderer: ") + SDL_GetError();
        return false;
    }
    return true;
}

#ifdef __EMSCRIPTEN__
// The drawn rectangles onto the page's canvas: rows into an image of the canvas's size kept
// between frames, made opaque, then those parts of it onto the canvas. 0 when the canvas is
// not at the size drawn for (it changed since; the next frame follows it).
EM_JS(int, canvas_show_rects,
      (const unsigned char* pixels, int pitch, int w, int h, const int* rects, int count), {
          const canvas = Module.canvas;
          if (!canvas || canvas.width != w || canvas.height != h) return 0;
          let shown = Module.squeakyShown;
          if (!shown || shown.canvas !== canvas || shown.w != w || shown.h != h) {
              const ctx = canvas.getContext("2d");
              shown = Module.squeakyShown = {canvas : canvas, ctx : ctx, image : ctx.createImageData(w, h), w : w, h : h};
          }
          const data = shown.image.data;
          for (let i = 0; i < count; ++i) {
              const at = (rects >> 2) + i * 4;
              const left = Math.max(0, HEAP32[at]), top = Math.max(0, HEAP32[at + 1]);
              const right = Math.min(w, HEAP32[at] + HEAP32[at + 2]),
                    bottom = Math.min(h, HEAP32[at + 1] + HEAP32[at + 3]);
              if (left >= right || top >= bottom) continue;
              for (let y = top; y < bottom; ++y) {
                  const from = pixels + y * pitch + left * 4;
                  const to = (y * w + left) * 4;
                  data.set(HEAPU8.subarray(from, from + (right - left) * 4), to);
                  for (let a = to + 3; a < to + (right - left) * 4; a += 4)
                      data[a] = 255;
              }
              shown.ctx.putImageData(shown.image, 0, 0, left, top, right - left, bottom - top);
          }
          return 1;
      });
#endif

// The caches and the painter on the renderer just made.
void makeDrawing(Display::Impl& d) {
    SDL_SetRenderDrawBlendMode(d.renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(d.renderer.get(), &info);
    d.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    PixelStore* artStore = d.bakeStore ? d.bakeStore.get() : d.store.get();
    PixelStore* textStore = d.bakeStore && !d.settings.bakeText ? nullptr : artStore;
    d.art = std::make_unique<ArtCache>(d.renderer.get(), d.settings.artDir, d.log, d.software, artStore,
                                       d.baked.get());
    d.art->setThrottle(d.settings.throttleArt);
    if (!d.settings.picturesVersion.empty()) d.art->setPicturesVersion(d.settings.picturesVersion);
    d.art->setLateArt(!d.settings.headless);
    if (d.bakeStore) d.art->setBakeList(&d.bakedSizes);
    d.text = std::make_unique<TextCache>(d.renderer.get(), d.settings.fontFile, d.log, d.software, textStore,
                                         d.baked.get(), d.settings.textVersion);
    d.particles = std::make_unique<ParticleArt>(d.renderer.get());
    d.painter = std::make_unique<ScenePainter>(d.renderer.get(), *d.art, *d.text, *d.particles);
    d.painter->setRedrawChanges(d.settings.redrawChanges && d.software);
}

// Textures before the renderer that made them.
void dropDrawing(Display::Impl& d) {
    d.painter.reset();
    d.particles.reset();
    d.text.reset();
    d.art.reset();
    d.renderer.reset();
}

#ifdef __EMSCRIPTEN__
// The canvas took a new size or pixel ratio: a surface at its pixels, and art made for them.
void followCanvas(Display::Impl& d) {
    const PixelSize px = canvasPixels();
    if (px.w <= 0 || px.h <= 0 || (px.w == d.target->w && px.h == d.target->h)) return;
    dropDrawing(d);
    std::string error;
    if (!openCanvasTarget(d, error)) {
        d.log(error);
        std::abort(); // no surface for a canvas of a few megapixels: nothing can be drawn at all
    }
    makeDrawing(d);
}
#endif

// PNG bytes into a string, through a write-only stream of SDL's.
bool encodePng(SDL_Surface& surface, std::string& png) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->hidden.unknown.data1 = &png;
    rw->size = [](SDL_RWops* s) {
        return static_cast<Sint64>(static_cast<std::string*>(s->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* s, Sint64 offset, int whence) -> Sint64 {
        const auto size = static_cast<Sint64>(static_cast<std::string*>(s->hidden.unknown.data1)->size());
        return offset == 0 && whence != RW_SEEK_SET ? size : -1; // only where the end is
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* s, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(s->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* s) {
        SDL_FreeRW(s);
        return 0;
    };
    const PictureLibrary* img = pictures();
    const bool saved = img && img->SavePNG_RW(&surface, rw, 0) == 0;
    SDL_RWclose(rw);
    return saved;
}

} // namespace

std::unique_ptr<Display> Display::open(const DisplaySettings& settings, LogFn log, std::string& error) {
    auto d = std::make_unique<Impl>();
    d->settings = settings;
    d->log = std::move(log);
    if (settings.width <= 0 || settings.height <= 0) {
        error = "bad window size";
        return nullptr;
    }
    if (!(settings.headless ? openHeadless(*d, error) : openWindowed(*d, error))) return nullptr;
    d->store = std::make_unique<PixelStore>(settings.cacheDir.empty() ? settings.cacheDir
                                                                      : settings.cacheDir / "pixels");
    d->store->setLog(d->log);
    int outW = settings.width, outH = settings.height;
    SDL_GetRendererOutputSize(d->renderer.get(), &outW, &outH);
    d->store->setWindowPixels(outW, outH);
    if (!settings.bakeInto.empty()) { // every picture and text kept, however many
        d->bakeStore = std::make_unique<PixelStore>(settings.bakeInto, UINTMAX_MAX);
        d->bakeStore->setLog(d->log);
        d->bakeStore->setWindowPixels(outW, outH);
    } else if (!settings.bakedDir.empty()) {
        d->baked = std::make_unique<BakedArt>(settings.bakedDir);
        d->baked->setLog(d->log);
        d->baked->setWindowPixels(outW, outH);
    }
    makeDrawing(*d);
    return std::make_unique<Display>(std::move(d));
}

Display::Display(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Display::~Display() {
    dropDrawing(*impl_);
    if (impl_->watch) impl_->watch->letWindowClose();
    if (impl_->bakeStore) {
        impl_->bakeStore->flush();
        if (!BakedArt::addSizes(impl_->settings.bakeInto, impl_->bakedSizes))
            impl_->log("cannot list the baked art in " + impl_->settings.bakeInto.string());
    }
}

PixelSize Display::windowSize() const {
    PixelSize s{impl_->settings.width, impl_->settings.height};
    if (impl_->window) SDL_GetWindowSize(impl_->window.get(), &s.w, &s.h);
    return s;
}

PixelSize Display::outputSize() const {
    PixelSize s;
    if (SDL_GetRendererOutputSize(impl_->renderer.get(), &s.w, &s.h) != 0) return windowSize();
    return s;
}

bool Display::headless() const {
    return impl_->settings.headless;
}

std::string Display::rendererName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl_->renderer.get(), &info);
    return info.name ? info.name : "?";
}

bool Display::vsync() const {
    // The software renderer may report vsync but never waits for the screen (nor does it present
    // at all in a frame where nothing changed): the run loop paces it.
    if (impl_->software) return false;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl_->renderer.get(), &info);
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

std::uint64_t Display::storedPictures() const {
    return impl_->store->written();
}

void Display::toggleFullscreen() {
    setFullscreen(!impl_->fullscreen);
}

void Display::setFullscreen(bool on) {
    impl_->fullscreen = on;
    if (!impl_->window || impl_->settings.headless) return;
    SDL_SetWindowFullscreen(impl_->window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Display::fullscreen() const {
    return impl_->fullscreen;
}

void Display::holdScreen(bool on) {
    // Read when the focus goes: a fullscreen window would otherwise iconify itself.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, on ? "0" : "1");
    SDL_SetHint(SDL_HINT_GRAB_KEYBOARD, on ? "1" : "0");
    if (!impl_->window || impl_->settings.headless) return;
    SDL_SetWindowKeyboardGrab(impl_->window.get(), on ? SDL_TRUE : SDL_FALSE);
}

bool Display::hasFocus() const {
    if (!impl_->window || impl_->settings.headless) return true;
    return (SDL_GetWindowFlags(impl_->window.get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

Retaken Display::retakeScreen() {
    Retaken done;
    SDL_Window* w = impl_->window.get();
    if (!w || impl_->settings.headless) return done;
    // Showing a window waits for the window system to map it: one destroyed would never answer.
    if (impl_->watch && !impl_->watch->alive()) return done;
    const Uint32 flags = SDL_GetWindowFlags(w);
    if ((flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0) {
        SDL_ShowWindow(w);
        SDL_RestoreWindow(w);
        done.shown = true;
    }
    // A window manager that takes the window out of fullscreen leaves SDL's own flag set: the
    // window's size says it. Out and in again, so SDL asks anew.
    SDL_Rect bounds{};
    int width = 0, height = 0;
    SDL_GetWindowSize(w, &width, &height);
    const bool covers = SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(w), &bounds) != 0 ||
                        (width >= bounds.w && height >= bounds.h);
    if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != SDL_WINDOW_FULLSCREEN_DESKTOP || !covers) {
        SDL_SetWindowFullscreen(w, 0);
        SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP);
        impl_->fullscreen = true;
        done.fullscreen = true;
    }
    if ((flags & SDL_WINDOW_INPUT_FOCUS) == 0) {
        SDL_RaiseWindow(w);
        SDL_SetWindowInputFocus(w); // the window manager may refuse a raise; the focus it takes
        done.raised = true;
    }
    return done;
}

void Display::onConnectionLost(std::function<void()> connectionLost) {
    if (impl_->watch) impl_->watch->onConnectionLost(std::move(connectionLost));
}

WindowWatch* Display::windowWatch() const {
    return impl_->watch.get();
}

void Display::draw(const World& world) {
#ifdef __EMSCRIPTEN__
    if (impl_->pageCanvas) followCanvas(*impl_);
#endif
    const PixelSize out = outputSize();
    impl_->store->setWindowPixels(out.w, out.h); // the window may have grown
    SDL_Surface* target = nullptr;
    if (impl_->software)
        target = impl_->target ? impl_->target.get() : SDL_GetWindowSurface(impl_->window.get());
    if (world.pausedFor(PauseReason::Portrait))
        impl_->painter->paintPicture(kTurnPicture, out.w, out.h, world.time().unscaledTime);
    else
        impl_->painter->paint(world, out.w, out.h, target);
}

std::optional<std::string> Display::screenshotPng(std::string& png) const {
    const PixelSize out = outputSize();
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, out.w, out.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!shot) return std::string("screenshot: ") + SDL_GetError();
    if (SDL_RenderReadPixels(impl_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                             shot->pitch) != 0)
        return std::string("screenshot: ") + SDL_GetError();
    png.clear();
    if (!encodePng(*shot, png)) return std::string("screenshot: ") + IMG_GetError();
    return std::nullopt;
}

void Display::present() {
    const ScenePainter::Damage& damage = impl_->painter->lastDamage();
#ifdef __EMSCRIPTEN__
    static_assert(sizeof(SDL_Rect) == 4 * sizeof(int));
    if (impl_->pageCanvas) {
        const SDL_Surface& shown = *impl_->target;
        const SDL_Rect whole{0, 0, shown.w, shown.h};
        const SDL_Rect* rects = damage.whole ? &whole : damage.rects.data();
        const int count = damage.whole ? 1 : static_cast<int>(damage.rects.size());
        if (count > 0 && !canvas_show_rects(static_cast<const unsigned char*>(shown.pixels), shown.pitch,
                                             shown.w, shown.h, &rects->x, count))
            invalidate(); // the canvas changed under this frame: the next one is drawn whole for it
        return;
    }
#endif
    if (!impl_->software || !impl_->window || damage.whole) {
        SDL_RenderPresent(impl_->renderer.get());
        return;
    }
    // The software renderer draws on the window's own surface: show only the parts drawn anew.
    if (damage.rects.empty()) return;
    SDL_UpdateWindowSurfaceRects(impl_->window.get(), damage.rects.data(),
                                 static_cast<int>(damage.rects.size()));
}

void Display::lateLibrariesIn() {
    if (!impl_->iconSet) setIcon(*impl_);
}

void Display::invalidate() {
    impl_->painter->invalidate();
}

long long Display::lastDrawnPixels() const {
    const ScenePainter::Damage& damage = impl_->painter->lastDamage();
    if (damage.whole) {
        const PixelSize out = outputSize();
        return static_cast<long long>(out.w) * out.h;
    }
    long long n = 0;
    for (const SDL_Rect& r : damage.rects)
        n += static_cast<long long>(r.w) * r.h;
    return n;
}

} // namespace sq::sdl
