// sdl_session.cpp: SDL start-up and shut-down, and the user's data folder.
#include "engine/sdl/sdl_session.h"

#include <SDL.h>
#include "engine/sdl/library_tables.h"

#include <cstdlib>
#include <string_view>
#include <sys/stat.h>

namespace sq::sdl {

namespace {

std::string envOrUnset(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? std::string("'") + v + "'" : "unset";
}

} // namespace

SdlSession::SdlSession(bool headless) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The game itself asks for the screen to stay awake while it plays.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SIGINT and SIGTERM are the run loop's (quit_signals.h), windowed and headless alike.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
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
    } else if (!headless && !deliberateDriver()) {
        // With no display SDL falls back to a driver that shows nothing: a game nobody sees.
        const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver == "offscreen" || driver == "dummy") {
            video_ = false;
            error_ = "no display to open a window on (DISPLAY " + envOrUnset("DISPLAY") +
                     ", WAYLAND_DISPLAY " + envOrUnset("WAYLAND_DISPLAY") + "); --headless runs without one";
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    // A window loads the picture, text and sound libraries after its first frame; headless runs at once.
    if (headless) {
        (void)pictureLibrary();
        (void)textLibrary();
        (void)soundLibrary();
    }
}

SdlSession::~SdlSession() {
    // The picture and text libraries stay started: they are the process's, and a later session of
    // the same process (the tests make many) finds them so.
    SDL_Quit();
}

bool SdlSession::deliberateDriver() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && *driver;
}

std::filesystem::path userDataDir() {
    // Only an absolute XDG_DATA_HOME counts; a relative one is ignored, as the XDG rules say.
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        base = std::filesystem::path(home) / ".local" / "share";
    else
        return {};
    std::filesystem::path dir = base / "squeaky";
    std::error_code ec;
    if (std::filesystem::create_directories(dir, ec)) ::chmod(dir.c_str(), 0700); // the player's own
    if (!std::filesystem::is_directory(dir, ec)) return {};
    return dir;
}

std::optional<std::string> moveOldPrefs(const std::filesystem::path& dir, const std::string& name) {
    // Earlier versions kept their files one folder deeper, in squeaky/squeaky/.
    const std::filesystem::path old = dir / "squeaky";
    std::error_code ec;
    if (!std::filesystem::is_directory(old, ec) || std::filesystem::exists(dir / name, ec))
        return std::nullopt;
    for (const auto& entry : std::filesystem::directory_iterator(old, ec)) {
        const std::string file = entry.path().filename().string();
        if (file.rfind(name, 0) != 0 || !entry.is_regular_file(ec)) continue; // the file and its backup
        const auto there = std::filesystem::status(dir / file, ec).type();
        if (there != std::filesystem::file_type::not_found && there != std::filesystem::file_type::regular)
            continue; // something else in its place stays as it is
        std::filesystem::rename(entry.path(), dir / file, ec);
        if (ec)
            return "prefs: cannot move " + entry.path().string() + " to " + dir.string() + ": " +
                   ec.message();
    }
    std::filesystem::remove(old, ec); // only if nothing else is left in it
    return std::nullopt;
}

} // namespace sq::sdl
