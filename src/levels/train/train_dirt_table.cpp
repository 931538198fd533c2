// train_dirt_table.cpp: the train's dirt: what each cleaning tool does to the dirt it cleans.
#include "levels/train/train_tools.h"

namespace sq {

const DirtTable& trainDirtTable() {
    static const DirtTable table{
        .director = "TrainMain",
        .rows = {},
    };
    return table;
}

} // namespace sq
