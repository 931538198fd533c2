// scene_files.h: what the scene loader reads from disk, each file once: parsed YAML by path and
// the drawn rectangles of art files. Internal to the scene library.
#pragma once

#include "engine/math.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <yaml-cpp/yaml.h>

namespace sq {

// A scene-file error, already worded "file:line: message". Thrown inside the loader only; the
// scene library's entry points turn it into their error result.
struct SceneError {
    std::string message;
};

// 1-based line of a node, or of the fallback node when the first has no position (a null value).
[[nodiscard]] int lineOf(const YAML::Node& node, const YAML::Node& fallback = {});
[[noreturn]] void failAt(const std::string& file, int line, const std::string& message);

struct ArtInfo {
    bool exists = false;
    std::string why;            // when it does not: "no such file", "file too large", "not a regular file"
    std::optional<Bounds> rect; // from the viewBox, 100 px per unit, y up
};

class SceneFiles {
  public:
    explicit SceneFiles(const std::filesystem::path& assetsDir);

    // Parses a file once and keeps it. Throws SceneError naming `display` on a read or syntax error.
    [[nodiscard]] const YAML::Node& load(const std::filesystem::path& path, const std::string& display);
    // Parses text that is not kept (scene text handed in directly). While texts are shared, a text
    // parsed before (or being parsed on another thread) gives the same document.
    [[nodiscard]] static YAML::Node parse(const std::string& text, const std::string& display);
    // Turns the sharing of parsed texts on or off for the process (scene_parse_ahead.h); off, every
    // text is parsed anew and what was kept is let go.
    static void shareParsedTexts(bool on);
    // While they are shared, an art file looked at ahead (whether it is there, its view box),
    // which art() then takes instead of reading the file again.
    static void lookAtArtAhead(const std::filesystem::path& file);
    [[nodiscard]] const ArtInfo& art(const std::string& image);
    // Every art file asked about so far, by its path under assets/art.
    [[nodiscard]] const std::map<std::string, ArtInfo>& arts() const { return arts_; }

    // Scene paths are relative to assets/scenes; this is how they are named in messages.
    [[nodiscard]] std::filesystem::path scenePath(const std::string& relative) const;
    [[nodiscard]] std::string displayName(const std::filesystem::path& path) const;
    // The key under which a file is cached and checked for include cycles.
    [[nodiscard]] static std::string fileKey(const std::filesystem::path& path);

  private:
    std::filesystem::path scenes_, art_;
    std::map<std::string, YAML::Node> parsed_;
    std::map<std::string, ArtInfo> arts_;
};

// Reads a whole regular file of sane size; nullopt (with the reason) otherwise.
[[nodiscard]] std::optional<std::string> readSmallFile(const std::filesystem::path& path, std::string& why);
// The rectangle of an SVG's viewBox="minX minY W H", in world units with y up.
[[nodiscard]] std::optional<Bounds> viewBoxRect(const std::string& svg);

} // namespace sq
