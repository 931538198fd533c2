// sound_check.h: each tool's sound is its own. The names of the clips, of the tools and of the
// director's sound fields say whose a sound is ("vacuum_loop", "Vaccum", "VaccumSound"); a clip
// named for one tool that a level wires to another tool's dirt or to a field named for another
// (a vacuum on the oven, a brush's scrub on the mop) is a mistake a child hears at once.
#pragma once

#include "engine/registry.h"
#include "interaction/dirt_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace sq {

// Whose sound a name says it is ("vacuum", "oven", "pour", "mop", "wiper", "brush", "cloth",
// "roller", "spray"), or empty when it names no tool.
[[nodiscard]] std::string_view soundOwner(std::string_view name);

// Every dirt row whose clip belongs to another tool than the row's, and every sound field of the
// director (a `clip` field) whose clip belongs to another tool than the field names, one line each.
[[nodiscard]] std::vector<std::string> soundNameProblems(const Component& director, const DirtTable& dirt);

} // namespace sq
