// kitchen_drag_table.cpp: the kitchen's tools: press and release extras and drop zones.
#include "levels/kitchen/kitchen_tools.h"

namespace sq {

const DragTable& kitchenDragTable() {
    static const DragTable table{
        .director = "KitchenMain",
        .extras = {},
        .zones = {},
    };
    return table;
}

} // namespace sq
