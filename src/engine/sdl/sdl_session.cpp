// sdl_session.cpp: SDL start-up and shut-down.
#include "engine/sdl/sdl_session.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace sq::sdl {

SdlSession::SdlSession(bool headless) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The game itself asks for the screen to stay awake while it plays.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (headless) { // whatever the environment says: headless never opens a window or a device
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // The offscreen window's own framebuffer: its GL-backed stand-in costs milliseconds a frame.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    video_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!video_) {
        error_ = SDL_GetError();
        SDL_Init(SDL_INIT_EVENTS);
    }
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
}

SdlSession::~SdlSession() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

std::filesystem::path userDataDir() {
    char* dir = SDL_GetPrefPath("squeaky", "squeaky");
    if (!dir) return {};
    std::filesystem::path out(dir);
    SDL_free(dir);
    return out;
}

} // namespace sq::sdl
