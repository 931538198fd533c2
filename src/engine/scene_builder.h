// scene_builder.h: turns a parsed scene file into objects of the world. Internal to the scene
// library.
#pragma once

#include "engine/scene_library.h"

#include <optional>
#include <string>
#include <yaml-cpp/yaml.h>

namespace sq {

class SceneFiles;
class World;

// Builds the scene in `root` (its includes first) into the world, not yet woken. `display` names
// the file in messages and `key` identifies it for include cycles; `scenes` is the scene index, for
// rows of level cards. On error everything this build created is destroyed again and the message
// is returned; nothing is thrown.
[[nodiscard]] std::optional<std::string> buildScene(SceneFiles& files, World& world,
                                                    const std::vector<SceneEntry>& scenes,
                                                    const YAML::Node& root, const std::string& display,
                                                    const std::string& key);

} // namespace sq
