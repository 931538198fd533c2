// display.cpp: window, renderer, HiDPI output size, fullscreen and screenshots.
#include "engine/sdl/display.h"

#include "engine/sdl/scene_painter.h"

#include <SDL_image.h>
#include <cstdio>
#include <unistd.h>

namespace sq::sdl {

struct Display::Impl {
    DisplaySettings settings;
    LogFn log;
    WindowPtr window;
    SurfacePtr target; // headless without an offscreen driver: the renderer draws here
    RendererPtr renderer;
    std::unique_ptr<PixelStore> store; // outlives the caches that queue writes to it
    std::unique_ptr<ArtCache> art;
    std::unique_ptr<TextCache> text;
    std::unique_ptr<ParticleArt> particles;
    std::unique_ptr<ScenePainter> painter;
    bool fullscreen = false;
    bool software = false; // the software renderer: art can be copied onto its surface directly
};

namespace {

bool openWindowed(Display::Impl& d, std::string& error) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (d.settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    d.window.reset(SDL_CreateWindow("Squeaky", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    d.settings.width, d.settings.height, flags));
    if (!d.window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(d.window.get(), 320, 180);
    d.renderer.reset(
        SDL_CreateRenderer(d.window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!d.renderer)
        d.renderer.reset(
            SDL_CreateRenderer(d.window.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC));
    if (!d.renderer) d.renderer.reset(SDL_CreateRenderer(d.window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!d.renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    d.fullscreen = d.settings.fullscreen;
    return true;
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
    SDL_SetRenderDrawBlendMode(d->renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(d->renderer.get(), &info);
    d->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    d->store = std::make_unique<PixelStore>(settings.cacheDir.empty() ? settings.cacheDir
                                                                      : settings.cacheDir / "pixels");
    d->art =
        std::make_unique<ArtCache>(d->renderer.get(), settings.artDir, d->log, d->software, d->store.get());
    d->art->setThrottle(settings.throttleArt);
    d->text = std::make_unique<TextCache>(d->renderer.get(), kFontFile, d->log, d->software, d->store.get());
    d->particles = std::make_unique<ParticleArt>(d->renderer.get());
    d->painter = std::make_unique<ScenePainter>(d->renderer.get(), *d->art, *d->text, *d->particles);
    return std::make_unique<Display>(std::move(d));
}

Display::Display(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Display::~Display() {
    // Textures before the renderer that made them.
    impl_->painter.reset();
    impl_->particles.reset();
    impl_->text.reset();
    impl_->art.reset();
    impl_->renderer.reset();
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
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl_->renderer.get(), &info);
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void Display::toggleFullscreen() {
    if (!impl_->window || impl_->settings.headless) return;
    impl_->fullscreen = !impl_->fullscreen;
    SDL_SetWindowFullscreen(impl_->window.get(), impl_->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Display::draw(const World& world) {
    const PixelSize out = outputSize();
    SDL_Surface* target = nullptr;
    if (impl_->software)
        target = impl_->target ? impl_->target.get() : SDL_GetWindowSurface(impl_->window.get());
    impl_->painter->paint(world, out.w, out.h, target);
}

std::optional<std::string> Display::saveScreenshot(const std::filesystem::path& file) const {
    const PixelSize out = outputSize();
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, out.w, out.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!shot) return std::string("screenshot: ") + SDL_GetError();
    if (SDL_RenderReadPixels(impl_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                             shot->pitch) != 0)
        return std::string("screenshot: ") + SDL_GetError();
    // A picture is written whole or not at all.
    const std::filesystem::path temp = file.string() + ".part" + std::to_string(getpid());
    if (IMG_SavePNG(shot.get(), temp.string().c_str()) != 0) {
        std::remove(temp.string().c_str());
        return file.string() + ": " + IMG_GetError();
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::remove(temp.string().c_str());
        return file.string() + ": " + ec.message();
    }
    return std::nullopt;
}

void Display::present() {
    SDL_RenderPresent(impl_->renderer.get());
}

} // namespace sq::sdl
