// scene_parse_ahead.h: the scene files a start reads, parsed on another core while the game opens
// its window and makes its world. While a ParseAhead lives, SceneFiles::parse parses each distinct
// text once for the whole process and hands the same document to every reader of that text (the
// level files are read both for the scene index and for their rooms): whoever asks first parses
// it, and a reader asking for a text being parsed waits for it. Readers only read the documents, so
// sharing one changes nothing; a text that does not parse is parsed again by its reader, whose
// message names the file as it knows it. Once every file is parsed, the worker looks at the art
// files the scenes' sprites name (SceneFiles::lookAtArtAhead), which the builder then takes.
#pragma once

#include "engine/threads.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>
#include <yaml-cpp/yaml.h>

namespace sq {

class ParseAhead {
  public:
    // Starts with the scene `wanted` names (as --scene does: an index or a name; empty: index 0)
    // as far as the index and the level files tell it without the scene library, then every level
    // file (assets/levels/NAME/level.yaml). Sibling files are taken from the last their reader
    // reads to the first, so that the reader and the worker each parse some.
    ParseAhead(const std::filesystem::path& assetsDir, std::string wanted);
    ~ParseAhead(); // waits for the file being parsed; then every text is parsed anew again
    ParseAhead(const ParseAhead&) = delete;
    ParseAhead& operator=(const ParseAhead&) = delete;

    // Then `sceneFile` (a path under assets/scenes) and the pieces it includes.
    void scene(const std::string& sceneFile);

  private:
    void work();
    // Parses the file and what it includes; the document, or nothing when it does not parse.
    std::optional<YAML::Node> parse(const std::filesystem::path& file, int depth);
    [[nodiscard]] bool isWanted(const YAML::Node& entry) const;
    // The art a scene's sprites name ("image"), looked at for the builder (SceneFiles::art).
    void lookAtArt(const YAML::Node& node, int depth);

    std::filesystem::path scenes_, levels_, art_;
    std::string wanted_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::filesystem::path> queue_;
    std::vector<YAML::Node> scenes_parsed_; // their art is looked at once nothing is left to parse
    bool stopping_ = false;
    JoiningThread worker_; // last: it starts once the rest is made
};

} // namespace sq
