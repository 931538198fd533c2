// table_check.h: checks a level's tables against its director's registered fields and
// operations, so a misspelt method, hint, clip or list name fails a test instead of silently doing
// nothing in the game. The director is looked up first: a table of a director that does not exist
// fails, empty or not.
#pragma once

#include "interaction/dirt_table.h"
#include "interaction/drag_table.h"
#include "interaction/task_table.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sq {

class Registry;
class World;

// One line per problem, naming the row; empty when the table fits its director.
[[nodiscard]] std::vector<std::string> tableProblems(const Registry& registry, const DragTable& table);
[[nodiscard]] std::vector<std::string> tableProblems(const Registry& registry, const DirtTable& table);

// Checks the drop zones against the loaded scene: each zone that names an outline holds the whole
// outline as drawn and reaches at least kZoneReach from its spot (the outline's place, where the
// item ends) in every direction, so a drop on or near the outline places the item. A zone without
// an outline names its target (the bin, the box, the pot) and holds all of its drawing with
// kZoneReach to spare on every side, where the target stands while the zone is open.
constexpr float kZoneReach = 0.6f;
[[nodiscard]] std::vector<std::string> zoneProblems(const World& world, const DragTable& table);

// Checks every item, tool and tap target of the loaded scene, waiting ones and those of hidden
// views included: its grab box holds its whole drawing, so a press anywhere on what is drawn takes
// it, and with the forgiving reach around it (Component::grabReach) it is at least kTargetAcross
// wide and high, so a small finger finds it on a phone too.
constexpr float kTargetAcross = 2.0f;
[[nodiscard]] std::vector<std::string> grabProblems(const World& world);

// A name a task table gives, and what the director's field of that name must be.
enum class FieldUse : std::uint8_t { Object, ObjectOrList, List, Count, Text };
struct NamedField {
    std::string where;
    std::string_view name;
    FieldUse use;
};
[[nodiscard]] std::vector<std::string> fieldProblems(const Registry& registry, std::string_view director,
                                                     const std::vector<NamedField>& names);

// Every name the task table gives, its rows' steps included, checked against its director.
[[nodiscard]] std::vector<std::string> tableProblems(const Registry& registry, const TaskTable& table);

} // namespace sq
