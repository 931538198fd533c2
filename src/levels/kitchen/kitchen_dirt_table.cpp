// kitchen_dirt_table.cpp: the kitchen's dirt: what each cleaning tool does to the dirt it cleans.
#include "levels/kitchen/kitchen_tools.h"

namespace sq {

const DirtTable& kitchenDirtTable() {
    static const DirtTable table{
        .director = "KitchenMain",
        .rows = {},
    };
    return table;
}

} // namespace sq
