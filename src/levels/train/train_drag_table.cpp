// train_drag_table.cpp: the train's tools: press and release extras and drop zones.
#include "levels/train/train_tools.h"

namespace sq {

const DragTable& trainDragTable() {
    static const DragTable table{
        .director = "TrainMain",
        .extras = {},
        .zones = {},
    };
    return table;
}

} // namespace sq
