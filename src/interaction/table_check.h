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

// One line per problem, naming the row; empty when the table fits its director.
[[nodiscard]] std::vector<std::string> tableProblems(const Registry& registry, const DragTable& table);
[[nodiscard]] std::vector<std::string> tableProblems(const Registry& registry, const DirtTable& table);

} // namespace sq
