// window_watch.h: notice when the game's window is taken away from outside the game: destroyed
// by another program, or its display connection cut (an X client killing the game's client).
// Either way the run ends as a close does, with the world's quit, never on the window system's
// own error exit. On X11 only; elsewhere (the browser, other video drivers) it watches nothing.
#pragma once

#include <functional>

struct SDL_Window;
struct SDL_SysWMmsg;

namespace sq::sdl {

class WindowWatch {
  public:
    // Watches from the window's first moment. When the display connection breaks, what
    // onConnectionLost gave runs once and the process ends with status 0, as nothing more can
    // be drawn or read. A destroyed window is only noted (gone()).
    explicit WindowWatch(SDL_Window* window);
    void onConnectionLost(std::function<void()> lost);
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // A window-system event SDL passed on (SDL_SYSWMEVENT).
    void note(const SDL_SysWMmsg& message);
    // The window was destroyed from outside.
    [[nodiscard]] bool gone() const;
    // Before the window is closed: a window already destroyed never answers SDL's wait for it
    // to be unmapped, so the answer is put in its place.
    void letWindowClose();
    // Asks the window system whether the window is still there (a round trip): before a request
    // that waits for the window's answer, which a destroyed window never gives.
    [[nodiscard]] bool alive() const;
};

} // namespace sq::sdl
