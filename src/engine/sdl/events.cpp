// events.cpp: SDL events to Input.
#include "engine/sdl/events.h"

#include "engine/sdl/display.h"
#include "engine/sdl/window_watch.h"
#include "engine/world.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <algorithm>
#include <array>
#include <string_view>

namespace sq::sdl {

namespace {
constexpr std::uint64_t kRetryMs = 500; // while another window keeps the focus
} // namespace

// Drains SDL's queue once per call, turning input into pointer, back and close requests on the
// world and window changes into redraws or fullscreen switches on the display. The mouse is
// pointer 0; a finger gets a number from 1 when first seen and keeps it in fingers_ until it
// lifts, so its down, moves and up share one number. The window size is read once before the loop,
// so the camera and the finger scaling agree for the whole call.
int EventPump::fingerPointer(std::int64_t fingerId) {
    const auto [it, added] = fingers_.try_emplace(fingerId, nextPointer_);
    // The counter runs from 1 to 1000000 and then starts again (1000000 % 1000000 + 1 = 1), so it
    // neither overflows nor hands out the mouse's 0.
    if (added) nextPointer_ = nextPointer_ % 1000000 + 1;
    return it->second;
}

PixelSize EventPump::followWindow(World& world, Display& display) {
    const PixelSize win = display.windowSize();
    world.input().camera.windowW = static_cast<float>(win.w);
    world.input().camera.windowH = static_cast<float>(win.h);
    // A phone or tablet held upright shows the room as a strip: the game waits to be turned.
    if (win.h > win.w)
        world.pause(PauseReason::Portrait);
    else
        world.resume(PauseReason::Portrait);
    // Kiosk mode, however it began, fills the screen; leaving it does not shrink the window.
    if (world.kiosk() && !display.fullscreen()) display.setFullscreen(true);
    if (world.kiosk() != holding_) {
        holding_ = world.kiosk();
        display.holdScreen(holding_);
    }
    if (!watching_) {
        watching_ = true;
        display.onConnectionLost([&world] {
            world.trace().event("window", "gone");
            world.quit();
        });
    }
    return win;
}

void EventPump::windowEvent(std::uint8_t what, World& world, Display& display) {
    // The window will not hear the finger or the button lift.
    if (what == SDL_WINDOWEVENT_FOCUS_LOST) {
        world.cancelPress("focus");
        retakeFor(world, "focus");
    }
    if (what == SDL_WINDOWEVENT_FOCUS_GAINED) retryAt_ = 0;
    if (what == SDL_WINDOWEVENT_MINIMIZED) retakeFor(world, "minimized");
    if (what == SDL_WINDOWEVENT_HIDDEN) retakeFor(world, "hidden");
    // Only if the new size is not the whole screen.
    if (what == SDL_WINDOWEVENT_SIZE_CHANGED) retakeFor(world, "fullscreen");
    // Minimised, or in the page another tab in front or the screen off: nobody is playing.
    if (what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_HIDDEN) world.pause(PauseReason::Hidden);
    if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_SHOWN ||
        what == SDL_WINDOWEVENT_MAXIMIZED)
        world.resume(PauseReason::Hidden);
    if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED ||
        what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_SHOWN)
        display.invalidate();
}

void EventPump::pump(World& world, Display& display) {
    const PixelSize win = followWindow(world, display);
    Input& input = world.input();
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
        case SDL_SYSWMEVENT:
            if (WindowWatch* watch = display.windowWatch(); watch && e.syswm.msg) watch->note(*e.syswm.msg);
            break;
        case SDL_WINDOWEVENT:
            windowEvent(e.window.event, world, display);
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat && !world.kiosk()) display.toggleFullscreen();
            break;
        default:
            break;
        }
    }
    if (WindowWatch* watch = display.windowWatch(); watch && watch->gone() && !world.quitRequested()) {
        world.trace().event("window", "gone");
        world.quit(); // as a close does: nothing is left to ask a grown-up on
        return;
    }
    holdInKiosk(world, display);
}

// One retake a pump, named after the gravest reason: iconifying also takes the focus away and
// changes the size; losing the focus alone needs no more than the focus back.
void EventPump::retakeFor(const World& world, const char* why) {
    static constexpr std::array<std::string_view, 4> kGravest = {"minimized", "hidden", "focus",
                                                                 "fullscreen"};
    const auto rank = [](std::string_view w) { return std::find(kGravest.begin(), kGravest.end(), w); };
    if (world.kiosk() && (retake_.empty() || rank(why) < rank(retake_))) retake_ = why;
}

void EventPump::holdInKiosk(World& world, Display& display) {
    if (!world.kiosk()) {
        retake_.clear();
        retryAt_ = 0;
        return;
    }
    const std::uint64_t now = SDL_GetTicks64();
    if (!retake_.empty()) {
        const Retaken done = display.retakeScreen();
        // A size change that left the window whole needed nothing; every other reason is traced.
        if (retake_ != "fullscreen" || done.fullscreen) world.trace().event("kiosk", "retake " + retake_);
        retake_.clear();
        retryAt_ = now + kRetryMs;
        return;
    }
    if (retryAt_ == 0 || now < retryAt_) return;
    if (display.hasFocus()) {
        retryAt_ = 0;
        return;
    }
    display.retakeScreen(); // the window manager gave the focus elsewhere again, or late
    retryAt_ = now + kRetryMs;
}

} // namespace sq::sdl
