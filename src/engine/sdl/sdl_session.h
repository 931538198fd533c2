// sdl_session.h: SDL, SDL2_image and SDL2_ttf started once for the process and stopped in order,
// with the hints the game relies on: one touch never counts as a mouse press too, and headless
// runs use the offscreen video and dummy audio drivers.
#pragma once

#include <filesystem>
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

  private:
    bool video_ = false;
    std::string error_;
};

// The user's data folder for the game (created if need be), or empty when there is none.
[[nodiscard]] std::filesystem::path userDataDir();

} // namespace sq::sdl
