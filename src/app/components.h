// components.h: the one list of every component class the scenes may name.
// The rooms made from data (assets/levels/NAME/level.yaml) are registered with them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sq {
class Registry;
// With the rooms of the game's own asset folder; a level that cannot be read is said on stderr.
void registerGameComponents(Registry& registry);
// With the rooms of `assetsDir`; returns one problem per level that could not be registered.
std::vector<std::string> registerGameComponents(Registry& registry, const std::filesystem::path& assetsDir);
} // namespace sq
