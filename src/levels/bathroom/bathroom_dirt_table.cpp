// bathroom_dirt_table.cpp: the bathroom's dirt: what each cleaning tool does to the dirt it cleans.
#include "levels/bathroom/bathroom_tools.h"

namespace sq {

const DirtTable& bathRoomDirtTable() {
    static const DirtTable table{
        .director = "BathRoomMain",
        .rows = {},
    };
    return table;
}

} // namespace sq
