// scene_cards.h: a row of level cards, an object's `cards:` in a scene file. Internal to the scene
// library.
//
//   - name: Levels
//     cards:
//       row: {y: -0.1, spacing: 3.45, scale: 0.82, width: 17.25}
//       sticker: selection/sticker_star.svg          # each card's sticker, unless its level has its own
//       levels:                                      # cards written here, for levels that are code
//         - {scene: Kitchen, picture: selection/card_kitchen.svg}
//       card:                                        # one card, its blanks filled in for each level
//         name: $scene
//         sprite: {image: $picture}
//         button: {onClick: [{object: Main Camera, component: Selection, call: LevelSelection, arg: $index}]}
//
// The row holds one card for each level written under `levels` and one for each level file with a
// `card:` (SceneEntry::card), in the order of their scene indices. Each is built as an ordinary
// child of the row's object from `card`, where $scene, $index, $picture and $sticker stand for the
// level's scene name, its index and its pictures. The cards sit `spacing` apart at `scale`, centred
// on x = 0; when that is wider than `width` they shrink together until the row fits it.
#pragma once

#include "engine/scene_library.h"
#include "engine/scene_values.h"

#include <functional>
#include <vector>
#include <yaml-cpp/yaml.h>

namespace sq {

class GameObject;
class SceneFiles;

// Builds one object of the template into the row, as the scene's other objects are built.
using BuildCard = std::function<GameObject&(const YAML::Node& card)>;

void buildCardRow(const ValueContext& c, const YAML::Node& cards, const std::vector<SceneEntry>& scenes,
                  SceneFiles& files, const BuildCard& build);

} // namespace sq
