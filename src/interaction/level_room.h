// level_room.h: the director of a room made from its level file alone (level_file.h). It is a
// room director (room_director.h) whose fields are the ones the file declares, so the scene sets
// them, dumps show them and the tables name them like any director's; its tools and dirt are the
// shared draggable tool and cleaning contact bound to the file's drag and dirt tables. Each level
// file becomes three component types under the names it gives (its `director`, `tools`, `dirt`).
//
//   std::string why;
//   if (auto level = readLevelFile(path, "levels/NAME/level.yaml", why))
//       if (auto taken = LevelRoom::registerTypes(registry, level)) log(*taken);
#pragma once

#include "engine/registry.h"
#include "interaction/cleaning_contact.h"
#include "interaction/draggable_tool.h"
#include "interaction/level_file.h"
#include "interaction/room_director.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sq {

class World;

class LevelRoom final : public RoomDirector {
  public:
    explicit LevelRoom(std::shared_ptr<const LevelFile> level);
    // The three types of the level under its names. A name another type already has is refused,
    // as a problem naming the file, and nothing is registered.
    static std::optional<std::string> registerTypes(Registry& registry,
                                                    std::shared_ptr<const LevelFile> level);

    [[nodiscard]] const LevelFile& level() const { return *level_; }
    std::vector<FieldValue> values; // the file's fields, in the order the type declares them

  private:
    std::shared_ptr<const LevelFile> level_;
};

// Reads every assets/levels/NAME/level.yaml and registers its room; one problem per level that
// could not be, worded "levels/NAME/level.yaml:LINE: message".
std::vector<std::string> registerLevelRooms(Registry& registry, const std::filesystem::path& assetsDir);

// The table check on a level's tables, each problem at the line of the part it is about.
[[nodiscard]] std::vector<std::string> levelProblems(const Registry& registry, const LevelFile& level);
// The drop zone check on a built scene of the level (table_check.h's zoneProblems), with lines.
[[nodiscard]] std::vector<std::string> levelZoneProblems(const World& world, const LevelFile& level);

} // namespace sq
