// level_director.h: how tools and dirt reach their level's director. The director is the level
// component on the object named "Main Camera"; it is looked up at each call, never kept, so a
// director that is replaced or gone is simply not found. Its scene references and sound clips are
// read through its registered fields, by the names the level tables give.
#pragma once

#include "engine/object.h"

#include <string>
#include <string_view>
#include <vector>

namespace sq {

class World;

// The component of that type on "Main Camera", or nullptr.
[[nodiscard]] Component* findDirector(const World& world, std::string_view typeName);

// The live objects a director field names: one for an object field, each one for a list field;
// none for a missing field or a field of another kind.
[[nodiscard]] std::vector<GameObject*> directorObjects(const Component& director, std::string_view field);

// The text of a director's string field (a sound clip), empty when there is no such field.
[[nodiscard]] std::string directorText(const Component& director, std::string_view field);

// Retires a tool's handling: removes its draggable component and its collider. Safe to call when
// either or both are already gone.
void removeDragAndCollider(World& world, GameObject& tool);

// Puts the sprites of the object and of its active descendants on the sorting layer; the sprites
// of inactive children keep theirs.
void changeSortingLayer(GameObject& o, const std::string& layer);

} // namespace sq
