// table_check.h: checks a level's tables against its director's registered fields and
// operations, so a misspelt method, hint or clip name fails a test instead of silently doing
// nothing in the game.
#pragma once

#include "interaction/dirt_table.h"
#include "interaction/drag_table.h"

#include <string>
#include <vector>

namespace sq {

class Registry;
class World;

// One line per problem, naming the row; empty when the table fits its director.
[[nodiscard]] std::vector<std::string> tableProblems(const Registry& registry, const DragTable& table);
[[nodiscard]] std::vector<std::string> tableProblems(const Registry& registry, const DirtTable& table);

// Checks the drop zones against the loaded scene: each zone that names an outline holds the whole
// outline as drawn and reaches at least kZoneReach from its spot (the outline's place, where the
// item ends) in every direction, so a drop on or near the outline places the item.
constexpr float kZoneReach = 0.6f;
[[nodiscard]] std::vector<std::string> zoneProblems(const World& world, const DragTable& table);

} // namespace sq
