// asset_folder.h: where the game's scenes, art and sounds are. SQUEAKY_ASSETS names another copy
// (tests check broken copies this way); an installed game has them beside its binary, in
// bin/../share/squeaky; a game run from its build tree reads the source tree's assets/.
#pragma once

#include <filesystem>

namespace sq {

[[nodiscard]] std::filesystem::path assetFolder();

} // namespace sq
