// sdl_session.h: SDL and SDL2_ttf started once for the process and stopped in order (and, headless,
// the picture and sound libraries loaded at once: late_libraries.h),
// with the hints the game relies on: one touch never counts as a mouse press too, and headless
// runs use the offscreen video and dummy audio drivers. A windowed run never falls back to them by
// itself: with no display there is no video, and the reason says why.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sq::sdl {

class SdlSession {
  public:
    // Video may fail headless (no offscreen driver): the display then draws into a plain surface.
    explicit SdlSession(bool headless);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    [[nodiscard]] bool videoUp() const { return video_; }
    [[nodiscard]] const std::string& error() const { return error_; }
    // SDL_VIDEODRIVER names a driver on purpose (tests and benchmarks run windowed on offscreen).
    [[nodiscard]] static bool deliberateDriver();

  private:
    bool video_ = false;
    std::string error_;
};

// The user's data folder for the game, $XDG_DATA_HOME/squeaky or ~/.local/share/squeaky (made,
// mode 0700, if need be), or empty when there is none.
[[nodiscard]] std::filesystem::path userDataDir();
// Moves the file `name` (and its backup) from the folder earlier versions used, dir/squeaky/,
// into `dir`, unless `dir` has one already. Returns the reason when it could not.
[[nodiscard]] std::optional<std::string> moveOldPrefs(const std::filesystem::path& dir,
                                                      const std::string& name);

} // namespace sq::sdl
