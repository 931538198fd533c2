// scene_parse_ahead.h: the scene files a start reads, parsed on another core while the game opens
// its window and makes its world. While a ParseAhead lives, SceneFiles::parse parses each distinct
// text once for the whole process and hands the same document to every reader of that text (the
// level files are read both for the scene index and for their rooms): whoever asks first parses
// it, and a reader asking for a text being parsed waits for it. Readers only read the documents, so
// sharing one changes nothing; a text that does not parse is parsed again by its reader, whose
// message names the file as it knows it.
#pragma once

#include "engine/threads.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>

namespace sq {

class ParseAhead {
  public:
    // Starts with every level file (assets/levels/NAME/level.yaml). Files are taken from the last
    // their reader reads to the first, so that the reader and the worker each parse some.
    explicit ParseAhead(const std::filesystem::path& assetsDir);
    ~ParseAhead(); // waits for the file being parsed; then every text is parsed anew again
    ParseAhead(const ParseAhead&) = delete;
    ParseAhead& operator=(const ParseAhead&) = delete;

    // Then `sceneFile` (a path under assets/scenes) and the pieces it includes.
    void scene(const std::string& sceneFile);

  private:
    void work();
    void parse(const std::filesystem::path& file, int depth);

    std::filesystem::path scenes_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::filesystem::path> queue_;
    bool stopping_ = false;
    JoiningThread worker_; // last: it starts once the rest is made
};

} // namespace sq
