// asset_check.h: what the scene checker does to each art file and sound a scene names: the art
// read, checked and rasterized, the sound decoded, as the game would.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sq::sdl {

struct SoundLibrary;

// Why the art file cannot be drawn at about w x h pixels, or nothing.
[[nodiscard]] std::optional<std::string> artProblem(const std::filesystem::path& file, int w, int h);

// Decodes sounds through the mixer on the dummy audio driver, open while it lives.
class SoundDecoder {
  public:
    SoundDecoder();
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;
    // Why the clip file cannot be played, or nothing.
    [[nodiscard]] std::optional<std::string> problem(const std::filesystem::path& file) const;

  private:
    const SoundLibrary* mix_ = nullptr;
    bool open_ = false;
    std::string error_;
};

} // namespace sq::sdl
