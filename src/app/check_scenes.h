// check_scenes.h: --check-scenes, every scene of the index built into a fresh world.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace sq {

// Prints each problem as "file:line: message" to `errors` and a one-line summary to `out`.
// Returns the exit status: 0 when every scene builds, 2 otherwise.
int checkScenes(const std::filesystem::path& assetsDir, std::ostream& out, std::ostream& errors);

} // namespace sq
