// window_watch.cpp: the X11 side. Xlib reports a destroyed window only through errors on later
// requests, and a broken connection through its I/O error handler, whose default ends the
// process at once. So the watch puts its own handlers first: errors about the game's own window
// once it is gone are expected and dropped (all others go on to the handler before, SDL's); a
// broken connection runs the game's quit and ends the process cleanly. Xlib's handlers are plain
// functions, so the watch's state is this file's: one game window per process. Once the window
// is gone the game only closes, so every error from then on is one of its leftovers.
#include "engine/sdl/window_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace sq::sdl {

#if defined(SDL_VIDEO_DRIVER_X11) && !defined(__EMSCRIPTEN__)

namespace {
struct Watched {
    Display* display = nullptr;
    Window window = 0;
    bool gone = false;
    std::function<void()> lost;
    XErrorHandler before = nullptr;
    XIOErrorHandler ioBefore = nullptr;
};
Watched watched; // the X handlers' only way to the watch

int onXError(Display* display, XErrorEvent* e) {
    const bool aboutOurs = e->resourceid == watched.window;
    // The window went, and what SDL made for it with it (its drawing context, its surface):
    // requests still on their way to any of them fail, as they must, up to the window's close.
    if (watched.gone) return 0;
    if (aboutOurs && e->error_code == BadWindow) {
        watched.gone = true;
        return 0;
    }
    return watched.before ? watched.before(display, e) : 0;
}

[[noreturn]] int onXConnectionLost(Display*) {
    if (auto lost = std::exchange(watched.lost, {})) lost();
    std::fflush(nullptr);
    std::_Exit(0); // Xlib would exit after this handler anyway; the display is unusable
}
} // namespace

WindowWatch::WindowWatch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    watched.display = info.info.x11.display;
    watched.window = info.info.x11.window;
    watched.gone = false;
    watched.before = XSetErrorHandler(onXError);
    watched.ioBefore = XSetIOErrorHandler(onXConnectionLost);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); // DestroyNotify comes this way
}

WindowWatch::~WindowWatch() {
    if (!watched.display) return;
    // After the window closed: what SDL last asked of a window already gone fails here, with
    // this file's handler, not later on the way out with the default one that ends the process.
    XSync(watched.display, False);
    watched.lost = {};
    XSetIOErrorHandler(watched.ioBefore);
    XSetErrorHandler(watched.before);
    watched = Watched{};
    SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
}

void WindowWatch::onConnectionLost(std::function<void()> lost) {
    watched.lost = std::move(lost);
}

void WindowWatch::note(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& e = message.msg.x11.event;
    if (e.type == DestroyNotify && e.xdestroywindow.window == watched.window) watched.gone = true;
}

bool WindowWatch::gone() const {
    return watched.gone;
}

void WindowWatch::letWindowClose() {
    if (!watched.display || !watched.gone) return;
    XEvent unmapped{};
    unmapped.xunmap.type = UnmapNotify;
    unmapped.xunmap.display = watched.display;
    unmapped.xunmap.event = watched.window;
    unmapped.xunmap.window = watched.window;
    XPutBackEvent(watched.display, &unmapped);
}

bool WindowWatch::alive() const {
    if (!watched.display) return true;
    if (watched.gone) return false;
    XWindowAttributes a;
    const Status got = XGetWindowAttributes(watched.display, watched.window, &a); // BadWindow: gone
    return got != 0 && !watched.gone;
}

#else

WindowWatch::WindowWatch(SDL_Window*) {}
void WindowWatch::onConnectionLost(std::function<void()>) {}
WindowWatch::~WindowWatch() = default;
void WindowWatch::note(const SDL_SysWMmsg&) {}
bool WindowWatch::gone() const {
    return false;
}
bool WindowWatch::alive() const {
    return true;
}
void WindowWatch::letWindowClose() {}

#endif

} // namespace sq::sdl
