// room_tools.h: every room's draggable tool and cleaning contact: the shared behaviour
// (draggable_tool.h, cleaning_contact.h) bound to the room's own tool and dirt tables under the
// type names its scene gives them. A room declares its two in its director's header:
//
//   inline constexpr char kKitchendrag[] = "Kitchendrag";
//   using Kitchendrag = RoomDrag<kKitchendrag, kitchenDragTable>;
#pragma once

#include "interaction/cleaning_contact.h"
#include "interaction/draggable_tool.h"

namespace sq {

template <const char* Name, const DragTable& (*Table)()> class RoomDrag final : public DraggableTool {
  public:
    static constexpr const char* kTypeName = Name;
    static void describe(ComponentInfo<RoomDrag>& c) { describeFields(c); }
    RoomDrag() : DraggableTool(Table()) {}
};

template <const char* Name, const DirtTable& (*Table)()> class RoomContact final : public CleaningContact {
  public:
    static constexpr const char* kTypeName = Name;
    static void describe(ComponentInfo<RoomContact>& c) { describeFields(c); }
    RoomContact() : CleaningContact(Table()) {}
};

} // namespace sq
