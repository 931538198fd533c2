// kitchen_tools.h: the kitchen's draggable tool and cleaning contact: the shared behaviour with this
// level's own tables (kitchen_drag_table.cpp, kitchen_dirt_table.cpp) and director, KitchenMain.
#pragma once

#include "interaction/cleaning_contact.h"
#include "interaction/draggable_tool.h"

namespace sq {

[[nodiscard]] const DragTable& kitchenDragTable();
[[nodiscard]] const DirtTable& kitchenDirtTable();

class Kitchendrag final : public DraggableTool {
  public:
    static constexpr const char* kTypeName = "Kitchendrag";
    static void describe(ComponentInfo<Kitchendrag>& c) { describeFields(c); }
    Kitchendrag() : DraggableTool(kitchenDragTable()) {}
};

class Kitchencollision final : public CleaningContact {
  public:
    static constexpr const char* kTypeName = "Kitchencollision";
    static void describe(ComponentInfo<Kitchencollision>& c) { describeFields(c); }
    Kitchencollision() : CleaningContact(kitchenDirtTable()) {}
};

} // namespace sq
