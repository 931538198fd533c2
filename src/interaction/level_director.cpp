// level_director.cpp: director look-up and field access by name.
#include "interaction/level_director.h"

#include "engine/world.h"
#include "interaction/draggable_tool.h"

#include <variant>

namespace sq {

// Looks up a level's director and reads its registered fields by name for tools and dirt.
// findDirector goes to the main camera at each call; directorObjects and directorText then copy a
// field's value and accept it only if it holds the wanted kind. The last two functions change a
// tool or item in the scene.
Component* findDirector(const World& world, std::string_view typeName) {
    GameObject* camera = world.mainCamera();
    return camera ? camera->get(typeName) : nullptr;
}

std::vector<GameObject*> directorObjects(const Component& director, std::string_view field) {
    std::vector<GameObject*> out;
    const FieldInfo* f = director.type().field(field);
    if (!f) return out;
    const FieldValue v = f->get(director);
    if (const auto* one = std::get_if<ObjRef>(&v)) {
        if (GameObject* o = one->get()) out.push_back(o);
    } else if (const auto* many = std::get_if<std::vector<ObjRef>>(&v)) {
        // Dead references are left out, so a position in the result may differ from the position
        // in the field's list.
        for (const ObjRef& r : *many)
            if (GameObject* o = r.get()) out.push_back(o);
    }
    return out;
}

std::string directorText(const Component& director, std::string_view field) {
    const FieldInfo* f = director.type().field(field);
    if (!f) return {};
    const FieldValue v = f->get(director);
    const auto* text = std::get_if<std::string>(&v);
    return text ? *text : std::string();
}

void removeDragAndCollider(World& world, GameObject& tool) {
    if (auto* drag = tool.get<DraggableTool>()) world.destroy(*drag);
    world.removeCollider(tool);
}

void changeSortingLayer(GameObject& o, const std::string& layer) {
    if (o.sprite) o.sprite->layer = layer;
    // An inactive child is passed over with its whole subtree, but the starting object is changed
    // even when inactive.
    for (GameObject* child : o.children())
        if (child->activeSelf()) changeSortingLayer(*child, layer);
}

} // namespace sq
