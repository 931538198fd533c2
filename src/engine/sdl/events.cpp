// events.cpp: SDL events to Input.
#include "engine/sdl/events.h"

#include "engine/sdl/display.h"
#include "engine/world.h"

#include <SDL.h>

namespace sq::sdl {

int EventPump::fingerPointer(std::int64_t fingerId) {
    const auto [it, added] = fingers_.try_emplace(fingerId, nextPointer_);
    if (added) nextPointer_ = nextPointer_ % 1000000 + 1;
    return it->second;
}

void EventPump::pump(World& world, Display& display) {
    Input& input = world.input();
    const PixelSize win = display.windowSize();
    input.camera.windowW = static_cast<float>(win.w);
    input.camera.windowH = static_cast<float>(win.h);
    // A phone or tablet held upright shows the room as a strip: the game waits to be turned.
    if (win.h > win.w)
        world.pause(PauseReason::Portrait);
    else
        world.resume(PauseReason::Portrait);
    // Kiosk mode, however it began, fills the screen; leaving it does not shrink the window.
    if (world.kiosk() && !display.fullscreen()) display.setFullscreen(true);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: // the window's close button, or the desktop asking the game to close
            world.requestClose();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
            input.push({e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up, 0,
                        static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            input.push(
                {PointerAction::Move, 0, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const PointerAction a = e.type == SDL_FINGERDOWN ? PointerAction::Down
                                    : e.type == SDL_FINGERUP ? PointerAction::Up
                                                             : PointerAction::Move;
            const int id = fingerPointer(e.tfinger.fingerId);
            // Finger coordinates are 0..1 across the window.
            input.push(
                {a, id, e.tfinger.x * static_cast<float>(win.w), e.tfinger.y * static_cast<float>(win.h)});
            if (a == PointerAction::Up) fingers_.erase(e.tfinger.fingerId);
            break;
        }
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
                input.pushBack();
            break;
        case SDL_WINDOWEVENT:
            // Minimised, or in the page another tab in front or the screen off: nobody is playing.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                world.pause(PauseReason::Hidden);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                world.resume(PauseReason::Hidden);
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                display.invalidate();
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat && !world.kiosk()) display.toggleFullscreen();
            break;
        default:
            break;
        }
    }
}

} // namespace sq::sdl
