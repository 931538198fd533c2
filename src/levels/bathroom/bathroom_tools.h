// bathroom_tools.h: the bathroom's draggable tool and cleaning contact: the shared behaviour with this
// level's own tables (bathroom_drag_table.cpp, bathroom_dirt_table.cpp) and director, BathRoomMain.
#pragma once

#include "interaction/cleaning_contact.h"
#include "interaction/draggable_tool.h"

namespace sq {

[[nodiscard]] const DragTable& bathRoomDragTable();
[[nodiscard]] const DirtTable& bathRoomDirtTable();

class BathRoomDrag final : public DraggableTool {
public:
    static constexpr const char* kTypeName = "BathRoomDrag";
    static void describe(ComponentInfo<BathRoomDrag>& c) { describeFields(c); }
    BathRoomDrag() : DraggableTool(bathRoomDragTable()) {}
};

class BathRoomCollision final : public CleaningContact {
public:
    static constexpr const char* kTypeName = "BathRoomCollision";
    static void describe(ComponentInfo<BathRoomCollision>& c) { describeFields(c); }
    BathRoomCollision() : CleaningContact(bathRoomDirtTable()) {}
};

} // namespace sq
