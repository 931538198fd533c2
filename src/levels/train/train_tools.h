// train_tools.h: the train's draggable tool and cleaning contact: the shared behaviour with this
// level's own tables (train_drag_table.cpp, train_dirt_table.cpp) and director, TrainMain.
#pragma once

#include "interaction/cleaning_contact.h"
#include "interaction/draggable_tool.h"

namespace sq {

[[nodiscard]] const DragTable& trainDragTable();
[[nodiscard]] const DirtTable& trainDirtTable();

class TrainDrag final : public DraggableTool {
  public:
    static constexpr const char* kTypeName = "TrainDrag";
    static void describe(ComponentInfo<TrainDrag>& c) { describeFields(c); }
    TrainDrag() : DraggableTool(trainDragTable()) {}
};

class TrainCollision final : public CleaningContact {
  public:
    static constexpr const char* kTypeName = "TrainCollision";
    static void describe(ComponentInfo<TrainCollision>& c) { describeFields(c); }
    TrainCollision() : CleaningContact(trainDirtTable()) {}
};

} // namespace sq
