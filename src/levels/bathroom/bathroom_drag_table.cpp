// bathroom_drag_table.cpp: the bathroom's tools: press and release extras and drop zones.
#include "levels/bathroom/bathroom_tools.h"

namespace sq {

const DragTable& bathRoomDragTable() {
    static const DragTable table{
        .director = "BathRoomMain",
        .extras = {},
        .zones = {},
    };
    return table;
}

} // namespace sq
