// check_scenes.h: --check-scenes, every scene of the index built into a fresh world, with the art
// and sounds it names.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace sq {

// Prints each problem as "file:line: message" (a scene) or "file: reason" (art that does not draw,
// a sound that does not decode) to `errors` and a one-line summary to `out`.
// Returns the exit status: 0 when every scene builds and all it names is good, 2 otherwise.
int checkScenes(const std::filesystem::path& assetsDir, std::ostream& out, std::ostream& errors);

} // namespace sq
