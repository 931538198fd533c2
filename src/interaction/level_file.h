// level_file.h: a cleaning room written as data, assets/levels/NAME/level.yaml, read into the
// same tables a room's director plays (task_table.h, drag_table.h, dirt_table.h). The file names
// the room's three component types, its place in the scene index, the fields its scene sets
// (objects, lists, counters, clips), the sizes of its lists, the chain at the start, its close-up
// views, its tools' press and release steps and drop zones, its dirt, its task rows and the
// containers items are dropped into. Reading it fails the way a scene file does:
// "levels/NAME/level.yaml:LINE: what is wrong", with the closest known key where a key is
// misspelt. docs/levels.md describes every key.
//
// Every name a table holds points into the file's own storage, so the tables live exactly as
// long as the LevelFile.
#pragma once

#include "interaction/dirt_table.h"
#include "interaction/drag_table.h"
#include "interaction/task_table.h"

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sq {

// One field of the director, of the kind the file declares it under.
struct LevelField {
    enum class Kind { Object, List, Counter, Clip };
    Kind kind;
    std::string name;
    bool operator==(const LevelField&) const = default;
};
// The director's fields, in the order the file gives them.
using LevelFields = std::vector<LevelField>;

struct LevelFile {
    std::string file; // as named in messages: "levels/NAME/level.yaml"
    std::string directorType, toolType, dirtType;
    LevelFields fields;
    TaskTable tasks;
    DragTable drag;
    DirtTable dirt;
    // Where each part was written, keyed as the table check names it ("task 'MudBrushed'",
    // "zone 2 'Ball'", "dirt of 'Brush'", "view 'Close'", "counts"), for its messages.
    std::map<std::string, int, std::less<>> lines;
    std::deque<std::string> names; // the storage every view of the tables points into

    LevelFile() = default;
    LevelFile(const LevelFile&) = delete;
    LevelFile& operator=(const LevelFile&) = delete;
    // A name kept for the tables.
    std::string_view keep(std::string text);
    // "file:line: " for a part the table check names, or "file: " when its place is unknown.
    [[nodiscard]] std::string where(const std::string& problem) const;
};

// Reads the level text; on error `why` holds "file:line: message" and the result is null.
[[nodiscard]] std::shared_ptr<LevelFile> readLevel(const std::string& text, const std::string& file,
                                                   std::string& why);
[[nodiscard]] std::shared_ptr<LevelFile> readLevelFile(const std::filesystem::path& path,
                                                       const std::string& file, std::string& why);

} // namespace sq
