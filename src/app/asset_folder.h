// asset_folder.h: where the game's scenes, art and sounds are, and its texts' translations.
// SQUEAKY_ASSETS names another copy of the assets (tests check broken copies this way); an
// installed game has them beside its binary, in bin/../share/squeaky, or, installed as the
// system's own game, in games/../share/games/squeaky; a game run from its build tree reads the
// source tree's assets/. The translations are in share/locale beside the installed binary's
// folder, or in the build tree's locale/.
#pragma once

#include <filesystem>

namespace sq {

[[nodiscard]] std::filesystem::path assetFolder();
[[nodiscard]] std::filesystem::path localeFolder();

} // namespace sq
